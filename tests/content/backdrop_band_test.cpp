// Bands of scenery behind a track: where their props and landmarks stand.
#include "content/worlds/backdrop_band.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "engine/frame/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace {

// Flat to x 40, up 30 units by x 100, flat again to 140, with a gap on the climb.
constexpr const char* kClimb =
    "world glacier\nground 40\nground 30 rise 15\ngap 6\nground 24 rise 15\nground 40\nfinish\nground 20\n";
constexpr float kFloor = -18;

/// The lowest point of the band's props whose x lies in [x0, x1).
float lowestBetween(const eng::Object& band, float x0, float x1) {
  float lowest = 1e9f;
  for (const auto& child : band.children())
    for (const eng::vec3& p : child->get<eng::MeshRenderer>()->mesh->positions)
      if (p.x >= x0 && p.x < x1) lowest = std::min(lowest, p.y);
  return lowest;
}

TEST(BackdropBand, ABandThatFollowsTheLineClimbsWithItAndOneThatDoesNotStaysOnTheFloor) {
  eng::Engine engine{{.faultsAreFatal = true}};
  const content::TrackLayout layout = content::layOut(content::parseTrack(kClimb, "climb.track"));
  auto model = eng::resources().model("models/glacier_props.glb");
  auto place = [&](bool follows) -> eng::Object& {
    eng::Object& root = engine.create(follows ? "Following" : "Still");
    content::placeBand(root, *model,
                       {.z = 40,
                        .spacing = 4,
                        .scaleLo = 1,
                        .scaleHi = 1,
                        .sink = 0,
                        .props = {"Berg.Mid"},
                        .tint = eng::vec4(1),
                        .followsLine = follows},
                       -20, 180, kFloor, 7u, "Mid", &layout);
    return root;
  };
  const eng::Object& following = place(true);
  const eng::Object& still = place(false);
  struct Stretch {
    float x0, x1, rise;  // where, and how far the line there stands above its lowest point
  };
  for (const Stretch s : {Stretch{-20, 30, 0}, Stretch{110, 180, 30}}) {
    SCOPED_TRACE(s.x0);
    // A column's foot sits a little into its floor.
    EXPECT_NEAR(lowestBetween(still, s.x0, s.x1), kFloor, 1.5f);
    EXPECT_NEAR(lowestBetween(following, s.x0, s.x1), kFloor + s.rise, 1.5f);
  }
  // Over the gap the floor follows the ground beside it, not the track's lowest point.
  EXPECT_GT(lowestBetween(following, 70, 76), kFloor + 10);
}

TEST(BackdropBand, ALandmarkStandsAtEachPlaceAlongTheRide) {
  eng::Engine engine{{.faultsAreFatal = true}};
  auto model = eng::resources().model("models/glacier_props.glb");
  eng::Object& root = engine.create("Landmarks");
  content::placeLandmarks(root, *model,
                          {.z = 38,
                           .spacing = 1e9f,
                           .scaleLo = 1,
                           .scaleHi = 1,
                           .sink = 0,
                           .props = {"ResearchHut"},
                           .tint = eng::vec4(1)},
                          100, 200, 600, kFloor, "Landmark");
  ASSERT_EQ(root.children().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const eng::Object& landmark = *root.children()[i];
    EXPECT_EQ(landmark.name(), "Landmark " + std::to_string(i + 1));
    const eng::Bounds& box = landmark.get<eng::MeshRenderer>()->mesh->bounds;
    SCOPED_TRACE(landmark.name());
    EXPECT_NEAR(box.centre().x, 100 + 200 * static_cast<float>(i), 8);
    EXPECT_NEAR(box.min.y, kFloor, 1);
  }
}

}  // namespace
