// The detail on the ledges' faces: on the face, inside the ledge, and seamless across chunks.
#include "content/worlds/ledge_faces.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "content/looks/world_look.h"

namespace {

using content::LedgeFace;

// A ledge from x 3 to 83 over a hump, its foot 12 below the line.
float top(float x) { return 2 + 1.5f * std::sin(x * 0.08f); }
// With these numbers the line swings between 0.5 and 3.5, so the face is 12.5 to 15.5 tall,
// depending on x.
constexpr float kLedgeX0 = 3, kLedgeX1 = 83, kBottom = -12;

// The meshes live on the heap, so the references the kits take stay good, and the meshes'
// addresses do not change when a Drawn is handed back.
struct Drawn {
  std::unique_ptr<eng::Mesh> lit = std::make_unique<eng::Mesh>(), glow = std::make_unique<eng::Mesh>();
};

// Each stretch adds to the same two meshes. The whole ledge's ends go along with every stretch, so
// a chunk is dressed knowing where the ledge itself begins and ends.
Drawn dress(LedgeFace face, int world, std::initializer_list<std::pair<float, float>> stretches) {
  Drawn d;
  content::MeshKit lit(*d.lit, 1), glow(*d.glow, 2);
  for (auto [x0, x1] : stretches)
    content::dressLedgeFace(lit, glow, face, content::worldLook(world),
                            {x0, x1, kLedgeX0, kLedgeX1, top, kBottom});
  return d;
}

// Half the cross product of two edges is a triangle's area. Area suits the chunk test better than
// a triangle count: a triangle cut in two at a seam adds to the count but leaves the sum as it
// was.
double area(const eng::Mesh& m) {
  double sum = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const eng::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                    c = m.positions[m.indices[i + 2]];
    sum += glm::length(glm::cross(b - a, c - a)) / 2;
  }
  return sum;
}

struct Case {
  LedgeFace face;
  int world;
  bool glows;
};
const Case kCases[] = {{LedgeFace::Containers, 2, false},
                       {LedgeFace::Grass, 3, false},
                       {LedgeFace::Ice, 4, false},
                       {LedgeFace::Building, 5, true}};

TEST(LedgeFaces, TheDetailLiesOnTheFaceWithinTheLedgeAndUnderItsTop) {
  for (const Case& c : kCases) {
    const Drawn d = dress(c.face, c.world, {{kLedgeX0, kLedgeX1}});
    // Without this floor an empty mesh would pass, as the loops below would have nothing to check.
    EXPECT_GT(d.lit->positions.size(), 100u) << static_cast<int>(c.face);
    EXPECT_EQ(!d.glow->positions.empty(), c.glows) << static_cast<int>(c.face);
    for (const eng::Mesh* m : {d.lit.get(), d.glow.get()}) {
      for (const eng::vec3& p : m->positions) {
        ASSERT_GE(p.x, kLedgeX0 - 1e-4f) << static_cast<int>(c.face);
        ASSERT_LE(p.x, kLedgeX1 + 1e-4f) << static_cast<int>(c.face);
        // Nothing pokes above the riding line or hangs below the cliff's foot.
        ASSERT_LE(p.y, top(p.x) + 1e-3f) << static_cast<int>(c.face) << " at x " << p.x;
        ASSERT_GE(p.y, kBottom - 1e-3f) << static_cast<int>(c.face);
        ASSERT_LT(p.z, content::kLedgeFront) << static_cast<int>(c.face);
      }
    }
  }
  const Drawn bare = dress(LedgeFace::Strata, 1, {{kLedgeX0, kLedgeX1}});
  EXPECT_TRUE(bare.lit->positions.empty());
}

TEST(LedgeFaces, ALedgeDrawnInChunksShowsWhatItShowsWhole) {
  for (const Case& c : kCases) {
    const Drawn whole = dress(c.face, c.world, {{kLedgeX0, kLedgeX1}});
    // Neighbouring stretches share their x exactly, at 23.3 and 61, so a gap or a detail drawn
    // twice at a seam shows up as a difference in area.
    const Drawn chunks = dress(c.face, c.world, {{kLedgeX0, 23.3f}, {23.3f, 61}, {61, kLedgeX1}});
    EXPECT_NEAR(area(*chunks.lit), area(*whole.lit), 1e-3 * area(*whole.lit)) << static_cast<int>(c.face);
    // The added 1 keeps an allowance where nothing glows: a whole area of 0 still leaves 0.001.
    EXPECT_NEAR(area(*chunks.glow), area(*whole.glow), 1e-3 * (1 + area(*whole.glow)))
        << static_cast<int>(c.face);
  }
}

}  // namespace
