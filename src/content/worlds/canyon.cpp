// The canyon: a dusk sky over buttes in four layers of distance, the arch as its landmark, and a
// river far below the track.
#include <cmath>
#include <random>

#include "content/worlds/world_kit.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using eng::Object;

/// A band of scenery at one distance: props of the canyon placed along the whole ride, merged into
/// a few wide meshes so that each costs one draw call and is culled as a piece.
struct Layer {
  float z;                          // distance behind the line
  float spacing;                    // units between props along x
  float scaleLo, scaleHi;
  float sink;                       // how far below the line their feet stand
  std::vector<const char*> props;
  vec4 tint;                        // multiplies the props' colours: far layers fade toward the sky
  float chunk;                      // units of x in one mesh
};

void placeLayer(Object& root, const eng::Model& model, const Layer& layer, float x0, float x1, std::uint32_t seed,
                const char* name) {
  std::mt19937 rng(seed);
  auto r = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  int piece = 0;
  for (float c0 = x0; c0 < x1; c0 += layer.chunk) {
    auto mesh = std::make_shared<eng::Mesh>();
    for (float x = c0 + r(0, layer.spacing); x < c0 + layer.chunk; x += layer.spacing * r(0.6f, 1.4f)) {
      const char* prop = layer.props[static_cast<size_t>(r(0, static_cast<float>(layer.props.size()) - 0.01f))];
      const auto* node = model.node(prop);
      if (!node) continue;
      const float scale = r(layer.scaleLo, layer.scaleHi);
      const eng::Pose place{{x, -layer.sink, layer.z + r(-layer.z * 0.1f, layer.z * 0.1f)},
                            eng::euler(0, r(0, 360), 0), vec3(scale, scale * r(0.8f, 1.2f), scale)};
      std::function<void(int, const eng::mat4&)> walk = [&](int n, const eng::mat4& parent) {
        const eng::ModelNode& nd = model.nodes[static_cast<size_t>(n)];
        const eng::mat4 m = parent * nd.local.matrix();
        if (nd.mesh >= 0)
          for (const auto& part : model.meshes[static_cast<size_t>(nd.mesh)].parts) appendMesh(*mesh, *part.mesh, m, layer.tint);
        for (int c : nd.children) walk(c, m);
      };
      walk(static_cast<int>(node - model.nodes.data()), place.matrix());
    }
    if (mesh->positions.empty()) continue;
    mesh->recalculateBounds();
    Object& o = root.addChild(std::string(name) + " " + std::to_string(++piece));
    auto material = std::make_shared<eng::Material>();
    o.add<eng::MeshRenderer>(mesh, material);
  }
}

}  // namespace

void composeCanyonScenery(Object& root, const TrackLayout& layout) {
  const WorldLook& look = worldLook(1);
  auto& env = root.add<eng::Environment>();
  env.skyTop = vec3(look.skyTop);
  env.skyHorizon = vec3(look.skyHorizon);
  env.fogColour = vec3(look.fog);
  env.fogStart = 25;
  env.fogEnd = 420;
  env.sunDirection = glm::normalize(vec3(0.35f, 0.16f, 1.0f));
  env.heightFogColour = vec3(hex("946090"));
  env.heightFogTop = -6;
  env.heightFogDensity = 0.06f;

  auto model = eng::resources().model("models/canyon_props.glb");
  const float x0 = -120, x1 = layout.length + 220;
  const std::vector<Layer> layers{
      {20, 9, 0.25f, 0.45f, 12, {"Butte.C", "Rock.C", "Butte.B"}, vec4(1), 60},
      {60, 22, 0.5f, 0.9f, 20, {"Butte.A", "Butte.B", "Butte.C", "Mesa.Wide"}, vec4(1), 120},
      {150, 45, 1.0f, 1.6f, 25, {"Butte.A", "Mesa.Wide", "Butte.B"}, vec4(1), 240},
      {360, 90, 2.0f, 3.2f, 30, {"Mesa.Wide", "Butte.A"}, vec4(1), 600},
  };
  const char* names[] = {"Near", "Mid", "Far", "Horizon"};
  for (size_t i = 0; i < layers.size(); ++i)
    placeLayer(root, *model, layers[i], x0, x1, 4242u + static_cast<std::uint32_t>(i) * 17u, names[i]);
  // One landmark a view: the arch stands behind the middle of the ride.
  Layer arch{130, 1e9f, 1.2f, 1.2f, 22, {"Arch"}, vec4(1), 1e9f};
  placeLayer(root, *model, arch, layout.length * 0.45f, layout.length * 0.45f + 1, 7, "Arch");
}

}  // namespace content
