// The ledge that a track is dressed with: its top is the line as ridden.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/looks/world_look.h"
#include "content/track/track_builder.h"
#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/names/object_names.h"

namespace {

using eng::vec3;

/// The highest point of `mesh` straight above or below (x, 0, z), if any triangle covers it.
std::optional<float> heightAt(const eng::Mesh& mesh, float x, float z) {
  // Stays empty until a triangle covers the point, so the caller can tell "no mesh here" from a
  // height of 0.
  std::optional<float> best;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
               c = mesh.positions[mesh.indices[i + 2]];
    // Twice the signed area of the triangle as seen from above. It is near zero for a triangle
    // that stands upright or has collapsed, which has no single height at a point and would make
    // the divisions below blow up.
    const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::abs(det) < 1e-9f) continue;
    // u, v and 1 - u - v are the weights of a, b and c at the point. With a, b, c at (x, z) = (0,
    // 0), (2, 0), (0, 2) and the point (0.5, 0.5), det is 4, u is 0.5 and v is 0.25, leaving 0.25
    // for c. A negative weight means the point lies outside; points on an edge count as covered.
    // Dividing by det makes the triangle's winding irrelevant.
    const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / det;
    const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / det;
    if (u < 0 || v < 0 || u + v > 1) continue;
    const float y = u * a.y + v * b.y + (1 - u - v) * c.y;
    // value_or(y) lets the first hit stand for itself; later hits replace it only when higher, so
    // the top wins over an underside.
    best = std::max(best.value_or(y), y);
  }
  return best;
}

TEST(TrackDressing, TheLedgeShowsTheLineAsRiddenWithFewerSectionsWhereItRunsStraight) {
  eng::Engine engine{{.faultsAreFatal = true}};
  // Flat to 20, a hump to 32, flat again to 72.
  const content::TrackLayout layout = content::layOut(content::parseTrack(
      "world canyon\nground 20\nhill 12 height 2\nground 40\nfinish\nground 10\n", "hump.track"));
  eng::Object& root = engine.create("Track");
  content::dressTrack(root, layout, 1);
  std::vector<const eng::Mesh*> ledge;
  for (const auto& child : root.children())
    if (child->name().starts_with("Ledge ") && !child->name().starts_with("Ledge Lights"))
      ledge.push_back(child->get<eng::MeshRenderer>()->mesh.get());
  ASSERT_FALSE(ledge.empty());

  // The step of 0.37 does not divide the spacing of the cross-sections, so most samples fall
  // between them, where a section left out would show as a wrong height. One unit is kept clear at
  // both ends.
  for (float x = 1; x < layout.length - 1; x += 0.37f) {
    float ridden = 0;
    ASSERT_TRUE(layout.surfaceAt(x, ridden));
    std::optional<float> drawn;
    for (const eng::Mesh* m : ledge)
      if (auto y = heightAt(*m, x, 0)) drawn = std::max(drawn.value_or(*y), *y);
    ASSERT_TRUE(drawn) << "no ledge under x " << x;
    EXPECT_NEAR(*drawn, ridden, 0.03f) << "at x " << x;
  }

  // The ledge's top stands on cross-sections; count those along the hump and along the flat.
  auto sections = [&](float x0, float x1) {
    // A set counts a cross-section once, although neighbouring triangles and meshes repeat its
    // vertices. Both this and the comparison with 0.28f are exact, so they rely on the builder
    // giving the vertices of that row the identical z.
    std::set<float> xs;
    for (const eng::Mesh* m : ledge)
      for (const vec3& p : m->positions)
        if (p.z == 0.28f && p.x > x0 && p.x < x1) xs.insert(p.x);
    return xs.size();
  };
  // Both windows keep clear of the joints at 20 and 32, where flat and hump meet. Sections 1.8
  // apart put 11 or 12 into the 20 units of flat, within the limit of 13.
  const size_t bending = sections(21, 31), straight = sections(40, 60);
  EXPECT_LE(straight, 13u);  // 1.8 apart, over twice the length of the hump
  EXPECT_GT(bending, straight) << "the hump has no more sections than the flat";
}

TEST(TrackDressing, TheWaterInAGapCrashesTheRiderWhereItIsDrawn) {
  // The glacier's water fills its gaps just under the lips; the other worlds' rivers run far down.
  for (const int world : {1, 4}) {
    SCOPED_TRACE(world);
    eng::Engine engine{{.faultsAreFatal = true}};
    // The text names the same world in both passes. What varies is the number handed to worldLook
    // and dressTrack.
    const content::TrackLayout layout = content::layOut(content::parseTrack(
        "world canyon\nground 20\ngap 6 drop 1\nground 20\nfinish\nground 10\n", "gap.track"));
    eng::Object& root = engine.create("Track");
    content::buildTrack(root, layout, content::worldLook(world));
    content::dressTrack(root, layout, world);

    const eng::Object* river = root.find("River 1");
    ASSERT_NE(river, nullptr);
    // Takes the height of the river's first vertex for the whole surface.
    const float surface = river->get<eng::MeshRenderer>()->mesh->positions.front().y;
    const eng::Object* water = root.find(names::kWaterTrigger);
    ASSERT_NE(water, nullptr);
    // The box's centre plus half its height: a centre at -5 with a size of 2 would put the top at
    // -4. The top must lie above the drawn water, but by less than half a unit, so that the rider
    // crashes on reaching the water and not visibly before.
    const float triggerTop = water->position().y + water->get<eng::BoxCollider2D>()->size.y / 2;
    EXPECT_GT(triggerTop, surface);
    EXPECT_LT(triggerTop, surface + 0.5f);
    if (world == 4) {
      EXPECT_NEAR(surface, layout.gaps.front().lipY - 4.5f, 0.01f);
    }
  }
}

TEST(TrackDressing, TheGlacierOverhangsStandBehindTheLineRootedInTheIceAndHighOverTheRide) {
  eng::Engine engine{{.faultsAreFatal = true}};
  // The long grounds give the overhangs room, while the hill, the gap and the ramp with its
  // landing are the places where a badly placed one would come too low or hang over a gap.
  const content::TrackLayout layout = content::layOut(content::parseTrack(
      "world glacier\nground 296\nhill 10 height 8\nground 150\ngap 8 drop 1\nground 120\nramp 10 lip 15\n"
      "landing 14 angle 10\nground 200\nfinish\nground 10\n",
      "overhangs.track"));
  eng::Object& root = engine.create("Background");
  content::composeWorldBackground(root, layout, 4);
  int overhangs = 0;
  for (const auto& child : root.children()) {
    if (!child->name().starts_with("Overhang ")) continue;
    ++overhangs;
    SCOPED_TRACE(child->name());
    const eng::Mesh& mesh = *child->get<eng::MeshRenderer>()->mesh;
    // The lowest vertex stands for the pillar's foot. Being below the ground at its own x is what
    // counts as rooted.
    const vec3 lowest = *std::min_element(mesh.positions.begin(), mesh.positions.end(),
                                          [](vec3 a, vec3 b) { return a.y < b.y; });
    float ground = 0;
    ASSERT_TRUE(layout.surfaceAt(lowest.x, ground)) << "its pillar stands over no ground";
    EXPECT_LT(lowest.y, ground) << "its pillar floats";
    for (const vec3& p : mesh.positions) {
      EXPECT_GT(p.z, 0.5f) << "in front of the line at x " << p.x;
      // Four units are kept free on both sides as well, so a gap from 100 to 108 allows no vertex
      // from 96 to 112.
      for (const auto& gap : layout.gaps)
        EXPECT_TRUE(p.x < gap.x0 - 4 || p.x > gap.x1 + 4) << "over the gap at " << gap.x0;
      // Over the ride, from the line back to the ledge's back, it leaves the bike its headroom.
      float under = 0;
      // Only vertices nearer than 2.4 in z and with ground under them are held to the headroom;
      // the rock further back may come down as low as it likes, as the pillar must.
      if (p.z < 2.4f && layout.surfaceAt(p.x, under)) {
        EXPECT_GT(p.y, under + 4) << "low over the ride at x " << p.x;
      }
    }
  }
  // Without this the test would pass with no overhang at all, since the checks above run only for
  // those found.
  EXPECT_GE(overhangs, 2);
}

TEST(TrackDressing, TheGlacierCaveMouthStandsBeforeTheFirstGroundAndHighOverEveryStart) {
  // A level may start on the flat or straight up a climb: the roof keeps its height over both.
  for (const char* start : {"ground 40\n", "ground 2\nground 8 rise 5\nground 20\n"}) {
    SCOPED_TRACE(start);
    eng::Engine engine{{.faultsAreFatal = true}};
    const content::TrackLayout layout = content::layOut(
        content::parseTrack(std::string("world glacier\n") + start + "finish\nground 10\n", "cave.track"));
    eng::Object& root = engine.create("Background");
    content::composeWorldBackground(root, layout, 4);
    const eng::Object* cave = root.find("Cave Mouth");
    ASSERT_NE(cave, nullptr);
    const eng::Mesh& mesh = *cave->get<eng::MeshRenderer>()->mesh;
    // The first point of the first run's top is where the rideable ground begins; the leg has to
    // stand to the left of it.
    const float firstX = layout.runs.front().top.front().x;
    const vec3 foot = *std::min_element(mesh.positions.begin(), mesh.positions.end(),
                                        [](vec3 a, vec3 b) { return a.y < b.y; });
    EXPECT_LT(foot.x, firstX) << "its leg stands where the bike rides";
    bool overTheStart = false;
    for (const vec3& p : mesh.positions) {
      float ground = 0;
      // Vertices before the first ground or over none have no ride beneath them, so the height
      // rule does not apply.
      if (p.x < firstX || !layout.surfaceAt(p.x, ground)) continue;
      // At least one vertex must reach more than 3 units past the start. Otherwise a cave that
      // ended before the ground would meet the height rule by having nothing to check.
      overTheStart = overTheStart || p.x > firstX + 3;
      EXPECT_GT(p.y, ground + 2.5f) << "low over the ride at x " << p.x;
    }
    EXPECT_TRUE(overTheStart) << "its roof leaves the start open to the sky";
  }
}

}  // namespace
