// How a world dresses a track: its sky, light and fog, the scenery behind the track, and the
// track itself (rock ledges, plank ramps on trestles, props beside the line).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/looks/world_look.h"
#include "content/track/track_layout.h"
#include "content/worlds/ledge_faces.h"

namespace eng {
class Object;
struct Atmosphere;
}  // namespace eng

namespace content {

/// The ride's follow camera: units behind the bike, and its vertical field of view in degrees. The
/// scenery is cut into meshes by how much of it this camera sees.
inline constexpr float kRideCameraDistance = 11;
inline constexpr float kRideFieldOfView = 50;

/// The worlds in their order, as track files name them.
inline constexpr std::array<std::string_view, 5> kWorldNames = {"canyon", "harbour", "forest", "glacier",
                                                                "city"};
inline constexpr int kWorldCount = static_cast<int>(kWorldNames.size());
/// The number (1..5) of the world that a track file names, or 0 for none of them.
int worldNumber(std::string_view name);

/// What stands along a world's tracks, from its props model.
struct WorldDressing {
  /// One kind of prop beside the line: its variants, the share of places that it takes, its size.
  struct LineProp {
    std::vector<const char*> variants;
    float share;
    float scaleLo, scaleHi;
    float sink = 0;  // units below the surface that its foot stands
  };
  const char* model;
  std::vector<LineProp> beside;
  const char* every;      // a bigger prop behind the line now and then
  float everySpacing;     // units between them
  const char* lipMarker;  // at the end of every plank span
  const char* rampSign;   // before every plank span
  const char* ends;       // the walls at both ends of the track
  float endsScale;
  LedgeFace ledge;     // what the ledges' faces show
  bool floes = false;  // ice floes drift on the water under its gaps
};
const WorldDressing& worldDressing(int world);

/// Dresses a built track of `world` with its meshes and props (part of the level template).
void dressTrack(eng::Object& root, const TrackLayout& layout, int world);
/// The world's sky, light and fog over a track.
void composeWorldSky(eng::Object& root, int world, const TrackLayout& layout);
/// The world's sky, light and fog over a track whose lowest point is at y = 0, as a value: the
/// level editor switches between them.
eng::Atmosphere worldSky(int world);
/// The world's scenery behind a track: the canyon floor, the layers of buttes, the clouds.
void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int world);

}  // namespace content
