// The scenery kit's cell split: what a view culls piece by piece.
#include "content/looks/mesh_kit.h"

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
  const auto cells = content::splitIntoCells(mesh, 50);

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

}  // namespace
