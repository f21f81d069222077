// A band of scenery at one distance behind a track: a world's props placed along the whole ride,
// merged into a few wide meshes so that each costs one draw call and is culled as a piece.
#pragma once

#include <cstdint>
#include <vector>

#include "content/looks/mesh_kit.h"
#include "content/looks/world_look.h"
#include "content/track/track_layout.h"

namespace eng {
class Model;
class Object;
}  // namespace eng

namespace content {

struct BackdropBand {
  float z;        // distance behind the line
  float spacing;  // units between props along x
  float scaleLo, scaleHi;
  float sink;  // how far below the floor their feet stand (negative: above)
  std::vector<const char*> props;
  vec4 tint;                       // multiplies the props' colours: far bands fade toward the sky
  float turnLo = 0, turnHi = 360;  // degrees about the vertical; buildings keep their fronts to the view
  /// In front of the line: its feet stand `sink` below the riding line where it is, never over a
  /// gap, so that it frames the bottom of the view and never stands in front of the bike.
  bool underLine = false;
  /// Behind the line: its floor rises and falls with the track, as far below the line near each
  /// prop as `floor` is below the line's lowest point, so that a climb never leaves it under the view.
  bool followsLine = false;
};

/// The lowest point of the track's riding line, under which a world's floor lies.
float lowestTop(const TrackLayout& layout);

/// Bands from near to far ("Near 1", "Mid 1", "Far 1", "Horizon 1"...), band i from seed + (i + 1)
/// stride.
void placeBands(eng::Object& root, const eng::Model& model, const std::vector<BackdropBand>& bands, float x0,
                float x1, float floor, std::uint32_t seed, std::uint32_t stride, const TrackLayout& layout);
/// One landmark a view: `landmark` every `spacing` units of ride from `firstX` until `until`, each
/// standing at its x as its band says (its own spacing is not used); one that follows the line
/// needs its `layout`.
void placeLandmarks(eng::Object& root, const eng::Model& model, const BackdropBand& landmark, float firstX,
                    float spacing, float until, float floor, const char* name,
                    const TrackLayout* layout = nullptr);

/// A valley's floor far below the track, from x0 to x1, with a river winding along it in the
/// look's water colour.
void composeValleyFloor(eng::Object& root, float x0, float x1, float floor, const WorldLook& look);

/// Places the band from x0 to x1 as children of `root` named "NAME 1", "NAME 2"..., their feet on
/// `floor`, or under the line of `layout` for a band that stands under it or follows it.
void placeBand(eng::Object& root, const eng::Model& model, const BackdropBand& band, float x0, float x1,
               float floor, std::uint32_t seed, const char* name, const TrackLayout* layout = nullptr);

}  // namespace content
