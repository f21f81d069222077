// Simple flat-shaded shapes, wound clockwise seen from outside.
#include "engine/render/primitives.h"

#include <cmath>

#include "engine/time/random.h"

namespace eng::primitives {

std::shared_ptr<Mesh> box(vec3 size, vec4 colour) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Box";
  const vec3 h = size * 0.5f;
  // 0 picks the negative side and 1 the positive: corner(1, 0, 1) is (h.x, -h.y, h.z).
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
  mesh->addQuad(vec3(-h.x, -h.y, 0), vec3(-h.x, h.y, 0), vec3(h.x, h.y, 0), vec3(h.x, -h.y, 0), colour);
  // One uv per split vertex, in the order a, b, c, a, c, d of the quad's two triangles; v is 0
  // along the top edge.
  mesh->uvs = {vec2(0, 1), vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1)};
  return mesh;
}

std::shared_ptr<Mesh> prism(int sides, float radius, float height, vec4 colour, float topScale) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Prism";
  const auto ring = [&](int i, float y, float scale) {
    // With 6 sides, i = 1 gives 60 degrees; i = sides comes round to the first corner, which
    // closes the last face.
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
      // At a topScale of 0 the upper ring shrinks to a point, so one triangle replaces the quad
      // and no cap is needed.
      mesh->addTriangle(b0, top, b1, colour);
    }
    mesh->addTriangle(bottom, b0, b1, colour);
  }
  return mesh;
}

std::shared_ptr<Mesh> loft(const Loft& l) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Loft";
  // Too little input gives a named mesh without triangles, not null; past here the modulo by
  // strata.size() cannot divide by zero.
  if (l.sides < 3 || l.rings.size() < 2 || l.strata.empty()) return mesh;
  // The draws below must keep their number and order, or the same seed builds a different shape.
  Random random(l.seed);
  const float step = 2 * glm::pi<float>() / static_cast<float>(l.sides);
  std::vector<std::vector<vec3>> rings;
  for (vec2 ring : l.rings) {
    std::vector<vec3> corners;
    for (int i = 0; i < l.sides; ++i) {
      // The default jitter of 0.05 turns a corner by up to 0.2 of a step, 7.2 degrees with 10
      // sides; above 0.125 neighbours could change order.
      const float a = step * (static_cast<float>(i) + random.range(-l.jitter, l.jitter) * 4);
      const float r = ring.y * (1 + random.range(-l.jitter, l.jitter));
      const float y = ring.x + random.range(-l.jitter, l.jitter) * ring.y * 0.2f;
      corners.emplace_back(std::cos(a) * r, y, std::sin(a) * r * l.depthScale);
    }
    rings.push_back(std::move(corners));
  }
  const auto shade = [&](size_t band) {
    const float k = 1 + random.range(-l.faceJitter, l.faceJitter);
    // Colours repeat when bands outnumber strata: with two strata, band 2 takes the first again.
    return l.strata[band % l.strata.size()] * vec4(k, k, k, 1);
  };
  for (size_t band = 0; band + 1 < rings.size(); ++band) {
    const auto& below = rings[band];
    const auto& above = rings[band + 1];
    for (int i = 0; i < l.sides; ++i) {
      // Wraps to the stored corner 0, so the last face meets the first without a gap.
      const int j = (i + 1) % l.sides;
      // Seen from outside, a side runs below[i], above[i], above[j], below[j] clockwise.
      mesh->addQuad(below[i], above[i], above[j], below[j], shade(band));
    }
  }
  const vec3 top(0, l.rings.back().x, 0);
  const auto& last = rings.back();
  // The cap takes the colour after the topmost band's: with 3 rings the sides use bands 0 and 1,
  // the cap 2.
  for (int i = 0; i < l.sides; ++i)
    mesh->addTriangle(top, last[(i + 1) % l.sides], last[i], shade(rings.size() - 1));
  return mesh;
}

}  // namespace eng::primitives
