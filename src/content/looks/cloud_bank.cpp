// Building a bank of clouds.
#include "content/looks/cloud_bank.h"

#include <memory>
#include <random>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace content {

// Lays upright quads at random steps along x from one seeded generator, so the same settings
// repeat the same bank. A single random height per cloud sets both its place above the lowest and
// its blend from lit to shadowed. The quads share one mesh and one unlit, see-through material.
void composeCloudBank(eng::Object& root, const CloudBank& bank) {
  std::mt19937 rng(bank.seed);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const vec4 lit = hex("FF9F86"), shadowed = hex("A2588C");
  auto mesh = std::make_shared<eng::Mesh>();
  // The gaps must be above zero or the loop would not end; with x1 at or below x0 the child is
  // still added, with an empty mesh.
  for (float x = bank.x0; x < bank.x1; x += r(bank.gapMin, bank.gapMax)) {
    const float height = r(0, 1), w = r(bank.halfWidthMin, bank.halfWidthMax);
    const float h = r(bank.halfHeightMin, bank.halfHeightMax);
    const vec3 c{x, bank.lowest + bank.rise * height, bank.depth};
    const vec4 colour = mix(lit, shadowed, height) * vec4(1, 1, 1, r(0.45f, 0.75f));
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    const vec3 corners[] = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
    const eng::vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
      mesh->positions.push_back(c + corners[k]);
      mesh->normals.push_back({0, 0, -1});
      mesh->colours.push_back(colour);
      mesh->uvs.push_back(uvs[k]);
    }
    mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh->recalculateBounds();
  auto material = std::make_shared<eng::Material>();
  material->shading = eng::Shading::Unlit;
  material->blend = eng::Blend::Alpha;
  material->texture = eng::Texture::softSpot();
  material->fog = false;
  // Written depth would let a quad's clear corners hide what is drawn later behind them.
  material->depthWrite = false;
  material->doubleSided = true;
  root.addChild("Clouds").add<eng::MeshRenderer>(mesh, material);
}

}  // namespace content
