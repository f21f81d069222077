// Which world dresses a track, and its sky and scenery.
#include "content/worlds/world_kit.h"

#include <algorithm>
#include <array>

#include "content/worlds/backdrop_band.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace content {

void composeCanyonBackground(eng::Object& root, const TrackLayout& layout);
void composeHarbourBackground(eng::Object& root, const TrackLayout& layout);
void composeForestBackground(eng::Object& root, const TrackLayout& layout);
void composeGlacierBackground(eng::Object& root, const TrackLayout& layout);
void composeCityBackground(eng::Object& root, const TrackLayout& layout);

int worldNumber(std::string_view name) {
  const auto* it = std::find(kWorldNames.begin(), kWorldNames.end(), name);
  return it == kWorldNames.end() ? 0 : static_cast<int>(it - kWorldNames.begin()) + 1;
}

const WorldDressing& worldDressing(int world) {
  static const WorldDressing canyon{
      .model = "models/canyon_props.glb",
      .beside = {{{"Cactus.A", "Cactus.B"}, 0.18f, 0.8f, 1.15f},
                 {{"Tuft"}, 0.42f, 0.7f, 1.3f},
                 {{"Rock.A", "Rock.B", "Rock.C"}, 0.4f, 0.4f, 0.9f, 0.05f}},
      // Its wheel turned into the evening wind.
      .every = "WindPump",
      .everySpacing = 160,
      .lipMarker = "Flag",
      .rampSign = "Sign.Chevron",
      .ends = "Butte.B",
      .endsScale = 0.5f,  // of the far buttes' size: a wall beside the line
      .ledge = LedgeFace::Strata,
  };
  // Roof clutter behind the line, a water tower now and then, a lamp at each ramp's lip and a
  // neon blade before it, and a block at each end.
  static const WorldDressing city{
      .model = "models/city_props.glb",
      .beside = {{{"AirCon.A", "AirCon.B", "RoofUnit"}, 0.2f, 0.9f, 1.1f},
                 {{"Vent.A", "Vent.B", "Chimney.A", "Chimney.B"}, 0.25f, 0.8f, 1.1f},
                 {{"Antenna.A", "Antenna.B", "Antenna.Dish"}, 0.15f, 0.8f, 1.1f},
                 {{"Skylight.A", "Skylight.B"}, 0.15f, 0.9f, 1.1f},
                 {{"Fence.Rail", "Fence.Picket"}, 0.25f, 0.9f, 1.1f}},
      .every = "WaterTower.A",
      .everySpacing = 90,
      .lipMarker = "StreetLamp.A",
      .rampSign = "Sign.Blade.A",
      .ends = "Block.Near.B",
      .endsScale = 1.0f,
      .ledge = LedgeFace::Building,
  };
  // Bollards, crates, barrels and pallets along the quay, a lamp now and then, cones at a ramp's
  // lip and a lamp before it, and a shed at each end.
  static const WorldDressing harbour{
      .model = "models/harbour_props.glb",
      .beside = {{{"Bollard.A", "Bollard.B"}, 0.2f, 0.9f, 1.1f},
                 {{"Crate.A", "Crate.B", "Barrel.A", "Barrel.B", "Barrel.C"}, 0.35f, 0.9f, 1.1f},
                 {{"Pallet", "Pallet.Loaded", "RopeCoil"}, 0.3f, 0.9f, 1.1f},
                 {{"Cone", "LifeRing"}, 0.15f, 0.9f, 1.1f}},
      .every = "Lamp.Quay",
      .everySpacing = 70,
      .lipMarker = "Cone",
      .rampSign = "Lamp.Quay",
      .ends = "Warehouse.B",
      .endsScale = 1.0f,
      .ledge = LedgeFace::Containers,
  };
  // Ferns, grass, rocks, mushrooms, stumps and young pines under the trees, a log pile now and
  // then, a flag at a ramp's lip and a chevron before it, and a crag at each end.
  static const WorldDressing forest{
      .model = "models/forest_props.glb",
      .beside = {{{"Fern.A", "Fern.B"}, 0.25f, 0.9f, 1.2f},
                 {{"Tuft", "Tuft.B"}, 0.2f, 0.8f, 1.3f},
                 {{"Rock.A", "Rock.B", "Rock.C"}, 0.2f, 0.5f, 0.9f, 0.05f},
                 {{"Mushroom.A", "Mushroom.Cluster"}, 0.1f, 0.9f, 1.3f},
                 {{"Stump.A", "Stump.B", "Log.A"}, 0.15f, 0.8f, 1.1f},
                 {{"Pine.Young.A", "Pine.Young.B"}, 0.1f, 0.8f, 1.1f}},
      .every = "Log.Pile",
      .everySpacing = 130,
      .lipMarker = "Flag",
      .rampSign = "Sign.Chevron",
      .ends = "Crag.Mid",
      .endsScale = 0.6f,
      .ledge = LedgeFace::Grass,
  };
  // Snowy pines, many and tall, shards, mounds, rocks and blocks of ice, a marker post now and
  // then, a flag at a ramp's lip and a chevron before it, an ice cliff at each end, and dark water
  // with floes showing through every gap.
  static const WorldDressing glacier{
      .model = "models/glacier_props.glb",
      .beside = {{{"Pine.Snowy.A", "Pine.Snowy.B", "Pine.Snowy.C"}, 0.3f, 1.0f, 1.5f},
                 {{"Rock.A", "Rock.B", "Rock.C"}, 0.12f, 0.5f, 0.9f, 0.05f},
                 {{"Shard.A", "Shard.B", "Shard.C"}, 0.12f, 0.8f, 1.1f},
                 {{"SnowMound.A", "SnowMound.B"}, 0.2f, 0.9f, 1.2f},
                 {{"Tuft"}, 0.1f, 0.8f, 1.2f},
                 {{"IceBlock.A", "IceBlock.B"}, 0.1f, 0.7f, 1.0f}},
      .every = "Post.Marker",
      .everySpacing = 45,
      .lipMarker = "Flag",
      .rampSign = "Sign.Chevron",
      .ends = "IceCliff.Near.B",
      .endsScale = 1.0f,
      .ledge = LedgeFace::Ice,
      .floes = true,
  };
  static const std::array<const WorldDressing*, kWorldCount> worlds{&canyon, &harbour, &forest, &glacier,
                                                                    &city};
  return *worlds[worldIndex(world)];
}

namespace {

/// The light and mist of each world's ride; the colours of its sky and fogs are its look's.
const eng::Atmosphere& rideAtmosphere(int world) {
  using glm::normalize;
  static const std::array<eng::Atmosphere, kWorldCount> atmospheres{{
      // The canyon at sunset.
      {.sunDirection = normalize(vec3(0.75f, 0.2f, 1.0f)),
       .fogStart = 25,
       .fogEnd = 520,
       .heightFogTop = -8,
       .heightFogDensity = 0.045f},
      // The harbour in the morning: the sun low on the left behind the port.
      {.skyTopElevation = 30,
       .sunDirection = normalize(vec3(-0.6f, 0.45f, -0.5f)),
       .sunDiscDirection = normalize(vec3(-0.65f, 0.32f, 1.0f)),
       .sunColour = vec3(0.42f, 0.4f, 0.34f),
       .sunDiscColour = vec3(1.0f, 0.98f, 0.9f),
       .sunDiscSize = 8,
       .sunGlowColour = vec3(1.0f, 0.94f, 0.8f),
       .sunGlowSize = 40,
       .sunGlowStrength = 0.35f,
       .ambientSky = vec3(0.8f, 0.84f, 0.9f),
       .ambientGround = vec3(0.62f, 0.64f, 0.66f),
       .fogStart = 50,
       .fogEnd = 760,
       .heightFogTop = -4,
       .heightFogDensity = 0.03f},
      // The forest in mist: the far ridges fade soon, it lies thick in the valley, and the sun is
      // a brightness in it, not a disc.
      {.skyTopElevation = 35,
       .sunDirection = normalize(vec3(0.2f, 0.8f, -0.4f)),
       .sunDiscDirection = normalize(vec3(0.15f, 0.55f, 1.0f)),
       .sunColour = vec3(0.36f, 0.38f, 0.3f),
       .sunDiscSize = 0,
       .sunGlowColour = vec3(1.0f, 1.0f, 0.9f),
       .sunGlowSize = 70,
       .sunGlowStrength = 0.3f,
       .ambientSky = vec3(0.8f, 0.86f, 0.82f),
       .ambientGround = vec3(0.56f, 0.62f, 0.56f),
       .fogStart = 18,
       .fogEnd = 430,
       .heightFogTop = -3,
       .heightFogDensity = 0.06f},
      // The glacier: a low white sun on the right, the light cold and clear.
      {.skyTopElevation = 30,
       .sunDirection = normalize(vec3(0.6f, 0.5f, -0.6f)),
       .sunDiscDirection = normalize(vec3(0.62f, 0.22f, 1.0f)),
       .sunColour = vec3(0.36f, 0.36f, 0.42f),
       .sunDiscColour = vec3(1.0f, 1.0f, 0.96f),
       .sunDiscSize = 6,
       .sunGlowColour = vec3(0.9f, 0.9f, 1.0f),
       .sunGlowSize = 36,
       .sunGlowStrength = 0.3f,
       .ambientSky = vec3(0.84f, 0.86f, 0.98f),
       .ambientGround = vec3(0.62f, 0.66f, 0.82f),
       .fogStart = 40,
       .fogEnd = 720,
       .heightFogTop = -6,
       .heightFogDensity = 0.035f},
      // The city at night: moonlight from high on the left, over the viewer's shoulder, the moon
      // itself hanging left, and the night deepening soon above the skyline.
      {.skyTopElevation = 22,
       .sunDirection = normalize(vec3(-0.35f, 0.6f, -0.7f)),
       .sunDiscDirection = normalize(vec3(-0.19f, 0.235f, 1.0f)),
       .sunColour = vec3(0.22f, 0.22f, 0.36f),
       .sunDiscColour = vec3(1.0f, 0.96f, 0.84f),
       .sunDiscSize = 7,
       .sunGlowColour = vec3(0.62f, 0.5f, 0.95f),
       .sunGlowSize = 34,
       .sunGlowStrength = 0.3f,
       .ambientSky = vec3(0.86f, 0.82f, 1.0f),
       .ambientGround = vec3(0.6f, 0.52f, 0.74f),
       .fogStart = 60,
       .fogEnd = 900,
       .heightFogTop = -10,
       .heightFogDensity = 0.04f},
  }};
  return atmospheres[worldIndex(world)];
}

}  // namespace

eng::Atmosphere worldSky(int world) { return lookAtmosphere(worldLook(world), rideAtmosphere(world)); }

void composeWorldSky(eng::Object& root, int world, const TrackLayout& layout) {
  auto& env = lookSky(root, worldLook(world), rideAtmosphere(world));
  // The low fog fills what lies under the track, however deep the track itself goes: its top
  // stands as far below the track's lowest point as the world has it below the start.
  env.heightFogTop += lowestTop(layout);
}

void composeWorldBackground(eng::Object& root, const TrackLayout& layout, int world) {
  static constexpr std::array<void (*)(eng::Object&, const TrackLayout&), kWorldCount> backgrounds{
      composeCanyonBackground, composeHarbourBackground, composeForestBackground, composeGlacierBackground,
      composeCityBackground};
  backgrounds[worldIndex(world)](root, layout);
}

}  // namespace content
