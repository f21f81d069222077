// Building a track's objects from its layout: ground with its 2D and 3D colliders, loops, the
// water under the gaps, camera volumes, boosters, the finish line, the pick-ups and the set pieces.
#pragma once

#include "content/track/track_layout.h"

namespace eng {
class Object;
}

namespace content {

struct WorldLook;

/// Builds the track under `parent`, its set pieces in the colours of `look`.
void buildTrack(eng::Object& parent, const TrackLayout& layout, const WorldLook& look);

}  // namespace content
