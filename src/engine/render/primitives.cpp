// Simple flat-shaded shapes, wound clockwise seen from outside.
#include "engine/render/primitives.h"

#include <cmath>

namespace eng::primitives {

std::shared_ptr<Mesh> box(vec3 size, vec4 colour) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Box";
  const vec3 h = size * 0.5f;
  const auto corner = [&](int x, int y, int z) {
    return vec3(x ? h.x : -h.x, y ? h.y : -h.y, z ? h.z : -h.z);
  };
  // Each face's corners run clockwise seen from outside it.
  mesh->addQuad(corner(0, 0, 0), corner(0, 1, 0), corner(1, 1, 0), corner(1, 0, 0), colour);  // -z
  mesh->addQuad(corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), corner(0, 0, 1), colour);  // +z
  mesh->addQuad(corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0), corner(0, 0, 0), colour);  // -x
  mesh->addQuad(corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), colour);  // +x
  mesh->addQuad(corner(0, 1, 0), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, 0), colour);  // +y
  mesh->addQuad(corner(0, 0, 1), corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), colour);  // -y
  return mesh;
}

std::shared_ptr<Mesh> quad(vec2 size, vec4 colour) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Quad";
  const vec2 h = size * 0.5f;
  mesh->addQuad(vec3(-h.x, -h.y, 0), vec3(-h.x, h.y, 0), vec3(h.x, h.y, 0), vec3(h.x, -h.y, 0),
                colour);
  mesh->uvs = {vec2(0, 1), vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1)};
  return mesh;
}

std::shared_ptr<Mesh> prism(int sides, float radius, float height, vec4 colour, float topScale) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Prism";
  const auto ring = [&](int i, float y, float scale) {
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    return vec3(std::cos(a) * radius * scale, y, std::sin(a) * radius * scale);
  };
  const vec3 top(0, height, 0), bottom(0);
  for (int i = 0; i < sides; ++i) {
    const vec3 b0 = ring(i, 0, 1), b1 = ring(i + 1, 0, 1);
    const vec3 t0 = ring(i, height, topScale), t1 = ring(i + 1, height, topScale);
    // The angle grows from +x toward +z, so seen from outside a side runs b0, t0, t1, b1 clockwise.
    if (topScale > 0) {
      mesh->addQuad(b0, t0, t1, b1, colour);
      mesh->addTriangle(top, t1, t0, colour);
    } else {
      mesh->addTriangle(b0, top, b1, colour);
    }
    mesh->addTriangle(bottom, b0, b1, colour);
  }
  return mesh;
}

}  // namespace eng::primitives
