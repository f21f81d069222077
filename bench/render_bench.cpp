// The cost of a frame on the software rasteriser: a canyon of sky, fogs and about 24,000 textured
// triangles with some interface over it, at 1280 x 720, with and without edge smoothing.
// Run: build/bench/render_bench [--shots=FOLDER] [benchmark options]; the folder gets the last
// frame of each, canyon-plain.png and canyon-smoothed.png.
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/software_rasteriser.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/random.h"

namespace {

using namespace eng;

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kButtes = 40;
constexpr int kRocks = 24;
constexpr float kFloorCell = 10;  // metres a side of the canyon floor's squares

// Takes 0xRRGGBB and leaves alpha at 1: 0xFFE4B0 gives 255, 228 and 176, so about (1, 0.894,
// 0.690, 1). Since alpha is 1, multiplying the result by vec4(1, 1, 1, a) sets the alpha to a,
// which is how the dust, shafts and controls become translucent.
vec4 hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

/// A grain picture that every surface samples, so that the frame pays for texturing.
std::shared_ptr<Texture> grain() {
  Random random(3);
  Image image = Image::solid({64, 64}, vec4(1));
  // One draw per pixel fills all three channels, so the grain is grey, and its range of 0.9 to 1
  // darkens a surface's own colour by a tenth at most.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.set(x, y, vec4(vec3(random.range(0.9f, 1.0f)), 1));
  return std::make_shared<Texture>(std::move(image));
}

// Builds the ledge in strips half a metre wide along x, each with a top, a lip and a face. The
// corner order makes the right-handed normals point up and towards -z, the camera's side; keep it
// when adding quads. There are no ends and no back, so a camera moved behind the track would see
// through it.
std::shared_ptr<Mesh> ledge(float from, float to) {
  auto mesh = std::make_shared<Mesh>();
  constexpr float kDepth = 1.5f, kLip = 0.25f, kFace = 14, kStep = 0.5f;
  for (float x = from; x < to; x += kStep) {
    const float x1 = std::min(to, x + kStep);
    mesh->addQuad({x, 0, -kDepth}, {x, 0, kDepth}, {x1, 0, kDepth}, {x1, 0, -kDepth}, hex(0xFFE4B0));
    mesh->addQuad({x, -kLip, -kDepth}, {x, 0, -kDepth}, {x1, 0, -kDepth}, {x1, -kLip, -kDepth},
                  hex(0xFFE6B0));
    // The face starts under the lip and is set back 0.3, so the lip overhangs it. Its panels are 2
    // high from y = -0.25, and the clamp cuts the seventh, from -12.25, at -14 instead of -14.25.
    // A strip is thus 9 quads, and the left ledge's 46 strips make 414.
    for (float y = -kLip; y > -kFace; y -= 2) {
      const float y1 = std::max(-kFace, y - 2);
      mesh->addQuad({x, y1, -kDepth + 0.3f}, {x, y, -kDepth + 0.3f}, {x1, y, -kDepth + 0.3f},
                    {x1, y1, -kDepth + 0.3f}, hex(0x8A3C44));
    }
  }
  return mesh;
}

// Member order matters: rock's initialiser reads texture, so texture must be declared first. The
// engine comes before both and is therefore destroyed after them.
struct Canyon {
  Engine engine{{.faultsAreFatal = true}};
  std::shared_ptr<Texture> texture = grain();
  std::shared_ptr<Material> rock = std::make_shared<Material>(Material{.texture = texture});
  std::uint64_t seed = 1;

  explicit Canyon(std::shared_ptr<GraphicsContext> context) {
    engine.setRenderer(std::make_unique<Renderer>(std::move(context)));
    camera();
    environment();
    track();
    buttes();
    floor();
    lights();
    engine.create("Dust").add<ParticleSystem>(
        ParticleSystem::Settings{.rate = 40,
                                 .lifetime = {1, 2},
                                 .speed = {0.5f, 1.5f},
                                 .coneAngle = 50,
                                 .size = {0.3f, 1},
                                 .startColour = hex(0xFFECC8) * vec4(1, 1, 1, 0.6f),
                                 .endColour = hex(0xE8987C) * vec4(1, 1, 1, 0)});
  }

  // Everything placed shares the one rock material, so differences in colour come from the meshes
  // themselves.
  Object& place(const char* name, std::shared_ptr<Mesh> mesh, vec3 at) {
    Object& o = engine.create(name);
    o.setPosition(at);
    o.add<MeshRenderer>(std::move(mesh), rock);
    return o;
  }

  void camera() {
    Object& eye = engine.create("Camera");
    eye.setPosition({0, 4, -22});
    eye.lookAt({0, 2.5f, 0});
    Camera& cam = eye.add<Camera>();
    cam.fieldOfView = 40;
    cam.farPlane = 900;
  }

  // The floor's far edge lies 422 ahead of the camera, about where the fog ends at 420. The height
  // fog starts at -4, between the track at 0 and the floor at -16. The sun's disc has its own
  // direction, ahead of the camera, so changing sunDirection does not move it.
  void environment() {
    auto& env = engine.create("Environment").add<Environment>();
    env.skyTop = vec3(hex(0x3C3078));
    env.skyMiddle = vec3(hex(0xE8787A));
    env.skyMiddleHeight = 0.45f;
    env.skyHorizon = vec3(hex(0xFFC690));
    env.skyTopElevation = 17;
    env.sunDirection = glm::normalize(vec3(0.8f, 0.5f, -0.22f));
    env.sunDiscDirection = glm::normalize(vec3(0.5f, 0.12f, 1));
    env.sunDiscSize = 4.5f;
    env.sunGlowSize = 30;
    env.sunColour = vec3(hex(0xF0A858)) * 0.5f;
    env.ambientSky = vec3(hex(0xC8B8E0));
    env.ambientGround = vec3(hex(0xA88090));
    env.fogColour = vec3(hex(0xFFBF94));
    env.fogStart = 14;
    env.fogEnd = 420;
    env.heightFogColour = vec3(hex(0x946090));
    env.heightFogTop = -4;
    env.heightFogDensity = 0.1f;
  }

  void track() {
    place("TrackLeft", ledge(-26, -3), {0, 0, 0});
    place("TrackRight", ledge(4, 30), {0, 0.6f, 0});
  }

  // The fixed seed keeps the scene the same from run to run, and so the timings comparable. Buttes
  // and rocks draw from one generator in turn, so adding, removing or reordering a draw, or
  // changing kButtes, moves everything placed after it.
  void buttes() {
    Random random(5);
    const unsigned layers[][3] = {
        {0x8E3A44, 0x9A4650, 0x80343E}, {0xB0566A, 0x9C4C6C, 0xC8707A}, {0xC07898, 0xCA82A0, 0xC07898}};
    for (int i = 0; i < kButtes; ++i) {
      const int layer = i % 3;
      // The layers lie around 16, 60 and 170 away, and height and radius scale with distance, so
      // that far buttes still fill some of the view. A near one at 16 is 3.2 to 7.2 high.
      const float distance = std::array{16.0f, 60.0f, 170.0f}[layer] * random.range(0.8f, 1.3f);
      const float height = distance * random.range(0.2f, 0.45f);
      const float radius = height * random.range(0.25f, 0.6f);
      primitives::Loft loft{.sides = 14, .depthScale = 0.75f, .seed = seed++};
      for (int r = 0; r < 18; ++r) {
        // The 18 rings run from 0.6 of the height below the origin to the full height above it.
        // Rings 4, 9 and 14 are drawn in to 0.85, which cuts ledges into the sides, while the
        // radius tapers from 1.1 to 0.7 of its nominal value.
        const float up = static_cast<float>(r) / 17.0f;
        const float step = (r % 5 == 4) ? 0.85f : 1.0f;
        loft.rings.emplace_back(height * (up * 1.6f - 0.6f), radius * step * (1.1f - 0.4f * up * up));
      }
      loft.strata.clear();
      for (unsigned c : layers[layer]) loft.strata.push_back(hex(c));
      // Odd buttes go right and even ones left, at least 12 from the middle, which keeps the
      // centre of the view open. The range cannot turn inside out: the nearest distance is 16 *
      // 0.8 = 12.8, and 12.8 * 1.4 = 17.92 is still above 12.
      const float side = (i % 2 ? 1.0f : -1.0f) * random.range(12.0f, distance * 1.4f);
      place("Butte", primitives::loft(loft), {side, -6, distance});
    }
    for (int i = 0; i < kRocks; ++i) {
      primitives::Loft loft{.sides = 8,
                            .rings = {{0, 0.5f}, {0.3f, 0.55f}, {0.6f, 0.4f}, {0.7f, 0.1f}},
                            .strata = {hex(0x8C4C4C)},
                            .jitter = 0.15f,
                            .seed = seed++};
      // x is drawn before the position is built because it also picks the height: 0 on the left
      // ledge, 0.6 on the right, matching track().
      const float x = random.range(-24.0f, 28.0f);
      place("Rock", primitives::loft(loft), {x, x < 0 ? 0.0f : 0.6f, random.range(-1.0f, 1.2f)});
    }
  }

  // 40 by 40 squares, 1,600 quads in all; halving kFloorCell would quadruple them and shift the
  // triangle counter.
  void floor() {
    auto mesh = std::make_shared<Mesh>();
    for (float x = -200; x < 200; x += kFloorCell)
      for (float z = 0; z < 400; z += kFloorCell)
        mesh->addQuad({x, 0, z}, {x, 0, z + kFloorCell}, {x + kFloorCell, 0, z + kFloorCell},
                      {x + kFloorCell, 0, z}, hex(0xB0607A));
    place("Floor", mesh, {0, -16, 0});
  }

  // Additive quads that blend over what lies behind them. The billboard is off so that the tilt of
  // 25 degrees stays as set.
  void lights() {
    for (float x : {-8.0f, 2.0f, 14.0f}) {
      Object& shaft = engine.create("Shaft");
      shaft.setPosition({x, 6, 8});
      shaft.setRotation(euler(0, 0, -25));
      auto& sprite = shaft.add<SpriteRenderer>();
      sprite.texture = Texture::softSpot();
      sprite.size = vec2(3, 16);
      sprite.colour = hex(0xFFD0A0) * vec4(1, 1, 1, 0.25f);
      sprite.blend = Blend::Additive;
      sprite.billboard = false;
    }
  }

  /// What a ride's screen shows over the scene: four round controls, a pause button, a score.
  void interface() {
    // The score is 24 plain quads with the grain texture, so no text layout enters these timings.
    ImmediateLayer& screen = engine.renderer()->immediate();
    const vec4 ink = hex(0x12172B) * vec4(1, 1, 1, 0.58f);
    for (float x : {30.0f, 130.0f, 1070.0f, 1170.0f}) screen.rect({{x, 24}, {84, 84}}, Texture::disc(), ink);
    screen.rect({{1200, 640}, {52, 52}}, Texture::disc(), ink);
    for (int i = 0; i < 24; ++i)
      screen.rect({{40.0f + 22 * static_cast<float>(i), 660}, {18, 28}}, texture, hex(0xFFFFFF));
  }
};

/// Drives the engine one frame at a time; the interface is queued the way widgets queue theirs.
class InterfaceDrawer : public Component {
 public:
  // The reference stays valid because the component lives in the canyon's own engine and goes with
  // it.
  explicit InterfaceDrawer(Canyon& canyon) : canyon_(canyon) {}

 protected:
  void onDrawImmediate() override { canyon_.interface(); }

 private:
  Canyon& canyon_;
};

std::shared_ptr<GraphicsContext> gContext;
std::string gShots;

// The library may call this several times while it settles on an iteration count, and each call
// builds and warms a new canyon. Only the loop over state is timed, so set-up and the screenshot
// stay out of the result.
void frames(benchmark::State& state, Smoothing smoothing) {
  Canyon canyon(gContext);
  canyon.engine.create("Interface").add<InterfaceDrawer>(canyon);
  Renderer& renderer = *canyon.engine.renderer();
  renderer.setSmoothing(smoothing);
  for (int i = 0; i < 30; ++i) canyon.engine.frame();  // warm: programs, uploads, dust
  double drawMs = 0;
  for (auto _ : state) {
    canyon.engine.frame();
    drawMs += renderer.stats().drawMs;
  }
  // Draw calls and triangles are those of the last frame, while draw_ms is the mean over the timed
  // frames.
  const DrawStats stats = renderer.stats();
  state.counters["draw_ms"] = drawMs / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  if (!gShots.empty())
    renderer.screenshot(gShots + (smoothing == Smoothing::On ? "/canyon-smoothed.png" : "/canyon-plain.png"));
}

void withoutSmoothing(benchmark::State& state) { frames(state, Smoothing::Off); }
void withSmoothing(benchmark::State& state) { frames(state, Smoothing::On); }
// Real time is used because CPU time would count the main thread alone and miss drawing done on
// other threads.
BENCHMARK(withoutSmoothing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(withSmoothing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  keepHeapForRasteriser();
  leaveTheGameThreadACore();
  keepGraphicsDriverLoaded();
  for (int i = 1; i < argc; ++i) {
    // The prefix is 8 characters long, so argv[i] + 8 is the folder. The option stays in argv,
    // which does no harm as unrecognised arguments are not reported here.
    if (std::strncmp(argv[i], "--shots=", 8) == 0) gShots = argv[i] + 8;
  }
  auto opened = openHeadless(kScreen);
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  gContext = std::move(opened.value);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Released here, after the last canyon has gone, rather than during the destruction of globals
  // after main.
  gContext.reset();
  return 0;
}
