// The scenery kit's cell split: what a view culls piece by piece.
#include "content/looks/mesh_kit.h"

#include <limits>

#include <gtest/gtest.h>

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

}  // namespace
