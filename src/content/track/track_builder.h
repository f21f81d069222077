// Building a track's objects from its layout: ground with its 2D and 3D colliders, loops, the
// water under the gaps, camera volumes, boosters, the finish line and the pick-ups.
#pragma once

#include "content/track/track_layout.h"

namespace eng {
class Object;
}

namespace content {

/// Builds the track under `parent` and returns the layout it was built from.
void buildTrack(eng::Object& parent, const TrackLayout& layout);

}  // namespace content
