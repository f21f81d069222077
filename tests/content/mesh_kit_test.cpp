// The scenery kit's cell split, what a view culls piece by piece, and the props merged into it.
#include "content/looks/mesh_kit.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/scene/object.h"

namespace {

using content::vec3;
using content::vec4;

TEST(MeshKit, ASplitPutsEachTriangleInTheCellOfItsMiddleWithItsColours) {
  eng::Mesh mesh;
  // Two quads 100 m apart along x, and one straddling a cell line whose middle is in the first.
  mesh.addQuad({0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, vec4(1, 0, 0, 1));
  mesh.addQuad({100, 0, 0}, {100, 0, 10}, {110, 0, 10}, {110, 0, 0}, vec4(0, 1, 0, 1));
  mesh.addTriangle({45, 0, 0}, {45, 0, 10}, {52, 0, 0}, vec4(0, 0, 1, 1));
  const auto cells = content::splitIntoCells(mesh, {50, 50});

  ASSERT_EQ(cells.size(), 2u);
  int triangles = 0;
  for (const auto& cell : cells) {
    triangles += cell->triangleCount();
    ASSERT_EQ(cell->colours.size(), cell->positions.size());
    ASSERT_EQ(cell->normals.size(), cell->positions.size());
    EXPECT_LE(cell->bounds.max.x - cell->bounds.min.x, 52);
  }
  EXPECT_EQ(triangles, mesh.triangleCount());
  EXPECT_EQ(cells[0]->triangleCount(), 3);  // the red quad and the blue triangle
  EXPECT_EQ(cells[0]->colours.back(), vec4(0, 0, 1, 1));
  EXPECT_EQ(cells[1]->colours.front(), vec4(0, 1, 0, 1));
}

TEST(MeshKit, AStripIsCutAlongXAloneInOrderOfX) {
  eng::Mesh mesh;
  // Far apart in z but in one stretch of x: one piece. Out of order in x: sorted.
  mesh.addTriangle({25, 0, 0}, {25, 0, 1}, {26, 0, 0});
  mesh.addTriangle({21, 0, 900}, {21, 0, 901}, {22, 0, 900});
  mesh.addTriangle({3, 0, -400}, {3, 0, -399}, {4, 0, -400});
  const auto pieces = content::splitIntoCells(mesh, {10, std::numeric_limits<float>::infinity()});

  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->triangleCount(), 1);
  EXPECT_FLOAT_EQ(pieces[0]->bounds.min.x, 3);
  EXPECT_EQ(pieces[1]->triangleCount(), 2);
  EXPECT_FLOAT_EQ(pieces[1]->bounds.min.z, 0);
  EXPECT_FLOAT_EQ(pieces[1]->bounds.max.z, 901);
}

/// A model of two props: "Butte", a 2 m box (its diagonal 3.46 m) with a lighter version of one
/// triangle drawn below a third of the view's height, and "Rock", one triangle with none.
eng::Model buttesAndRocks() {
  auto full = std::make_shared<eng::Mesh>(), light = std::make_shared<eng::Mesh>();
  auto rock = std::make_shared<eng::Mesh>();
  for (const float z : {-1.0f, 1.0f}) full->addQuad({-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z});
  light->addTriangle({-1, -1, 0}, {0, 1, 0}, {1, -1, 0});
  rock->addTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  eng::Model model;
  model.nodes.push_back({.name = "Butte", .mesh = 0});
  model.nodes.push_back({.name = "Rock", .mesh = 1});
  model.roots = {0, 1};
  model.meshes.push_back({.name = "Butte", .parts = {{.mesh = full, .lods = {{light, 1.0f / 3}}}}});
  model.meshes.push_back({.name = "Rock", .parts = {{.mesh = rock}}});
  return model;
}

eng::Pose at(float x, float scale = 1) { return {vec3(x, 0, 0), eng::quat(1, 0, 0, 0), vec3(scale)}; }

TEST(MeshKit, MergedPropsKeepEachInFullAndAtItsLightestWithTheViewBeyondWhichItIsDrawnSo) {
  const eng::Model model = buttesAndRocks();
  const struct {
    const char* prop;
    float scale;
    int full, lightest;
    float beyond;  // m of the view's height
  } cases[] = {
      {"Butte", 1, 4, 1, 3 * 3.464f},
      {"Butte", 2, 4, 1, 6 * 3.464f},  // twice the size: lighter only in a view twice as tall
      {"Rock", 1, 1, 0, 0},            // nothing lighter: no lighter copy
  };
  for (const auto& c : cases) {
    content::MergedProps props;
    ASSERT_TRUE(props.add(model, c.prop, at(0, c.scale)));
    SCOPED_TRACE(testing::Message() << c.prop << " at " << c.scale);
    EXPECT_EQ(props.full.triangleCount(), c.full);
    EXPECT_EQ(props.lightest.triangleCount(), c.lightest);
    EXPECT_NEAR(props.lightestBeyond, c.beyond, 0.01f);
  }
  content::MergedProps props;
  EXPECT_FALSE(props.add(model, "Mesa", at(0)));
}

TEST(MeshKit, AStripOfPropsDrawsEachPieceAtItsLightestWhereItsViewHoldsMoreThanItsPropsNeed) {
  const eng::Model model = buttesAndRocks();
  content::MergedProps props;
  // The rock comes before any prop with a lighter version, and goes into the lighter copy as well.
  props.add(model, "Rock", at(27));
  props.add(model, "Butte", at(5));
  props.add(model, "Butte", at(25, 2));
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& root = engine.create("Far");
  content::addStrip(root, "Far", props, 20, nullptr);

  ASSERT_EQ(root.children().size(), 2u);
  for (const auto& piece : root.children()) {
    const auto* r = piece->get<eng::MeshRenderer>();
    ASSERT_EQ(r->lods.size(), 1u);
    // The renderer's measure of the piece: its box's diagonal against the view's height there.
    const float span = 2 * glm::length(r->mesh->bounds.extents());
    SCOPED_TRACE(piece->name());
    EXPECT_EQ(r->meshFor(span / (props.lightestBeyond * 1.01f)), r->lods[0].mesh.get());
    EXPECT_EQ(r->meshFor(span / (props.lightestBeyond * 0.99f)), r->mesh.get());
  }
  // The far piece's lightest holds the lighter butte and the rock as it is.
  EXPECT_EQ(root.children()[1]->get<eng::MeshRenderer>()->lods[0].mesh->triangleCount(), 2);
}

}  // namespace
