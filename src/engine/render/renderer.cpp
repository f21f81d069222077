// The frame: every camera in ascending depth, each with its clear, its culled and sorted meshes,
// sprites and particles; then edge smoothing, and the immediate layer over it all.
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <span>
#include <typeinfo>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu_objects.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shaders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/roles_by_class.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

constexpr int kSkyColumns = 16;
constexpr int kSkyRows = 24;
/// Auto smoothing looks at a running mean of this many frames' drawing time.
constexpr float kTimingWindow = 30;
/// After giving smoothing up, Auto waits this many frames before it weighs taking it back.
constexpr int kAutoRetryFrames = 180;
/// Smoothing comes back only while a frame would keep this share of the budget free.
constexpr float kAutoHeadroom = 0.8f;
/// What smoothing is taken to cost until a frame with and one without it have been timed.
constexpr float kAssumedSmoothingMs = 3;
/// Triangles drawn before the work queued so far is handed to the rasteriser. On a software
/// rasteriser, one that bins a frame's triangles on the calling thread and shades the bins on
/// others, this lets the shading of the first part run while the rest is still being binned:
/// measured on the main menu and the ride, 10 to 16% shorter frames at 6000 to 12000. Handing
/// over at 4000 kept those and shortened the busiest scenes' frames: city 14's drawing 7.2 to 6.7
/// ms, and the slowest frames of a drag among a thousand editor pieces 16 to 14 ms.
constexpr int kTrianglesPerHandOver = 4000;

GpuVertex gpuVertex(vec3 p, vec2 uv, vec4 colour) {
  GpuVertex v{};
  v.position[0] = p.x;
  v.position[1] = p.y;
  v.position[2] = p.z;
  v.normal[2] = -1;
  for (int k = 0; k < 4; ++k) v.colour[k] = channelByte(colour[k]);
  v.uv[0] = uv.x;
  v.uv[1] = uv.y;
  return v;
}

/// The renderer's GL state, so that each change is made only when it differs.
class GlState {
 public:
  void forget() { *this = GlState{}; }

  void blend(Blend b) {
    if (blend_ == static_cast<int>(b)) return;
    blend_ = static_cast<int>(b);
    if (b == Blend::Opaque) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    // The target's alpha stays 1, so that captured frames are opaque.
    switch (b) {
      case Blend::Alpha:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
      case Blend::Additive:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
      case Blend::Multiply:
        // With the colour premultiplied by its alpha: dst * (src * a + 1 - a).
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
      case Blend::Opaque:
        break;
    }
  }

  void depth(bool test, bool write) {
    if (depthTest_ != static_cast<int>(test)) {
      depthTest_ = test;
      test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    }
    if (depthWrite_ != static_cast<int>(write)) {
      depthWrite_ = write;
      glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
  }

  /// Front faces are clockwise; a mirrored model (negative scale) turns them the other way.
  void cull(bool on, bool mirrored) {
    if (cull_ != static_cast<int>(on)) {
      cull_ = on;
      on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    if (on && mirrored_ != static_cast<int>(mirrored)) {
      mirrored_ = mirrored;
      glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
  }

  void program(unsigned id) {
    if (program_ == id) return;
    program_ = id;
    glUseProgram(id);
  }

  void texture(unsigned id) {
    if (texture_ == id) return;
    texture_ = id;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
  }

 private:
  int blend_ = -1, depthTest_ = -1, depthWrite_ = -1, cull_ = -1, mirrored_ = -1;
  unsigned program_ = ~0u, texture_ = ~0u;
};

/// The six planes of a view's frustum, to cull boxes that lie wholly outside one.
struct Frustum {
  vec4 planes[6];

  explicit Frustum(const mat4& viewProjection) {
    const mat4 t = glm::transpose(viewProjection);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }

  bool sees(const Bounds& b) const {
    if (b.empty()) return false;
    const vec3 c = b.centre(), e = b.extents();
    for (const vec4& p : planes) {
      const vec3 n(p);
      if (glm::dot(n, c) + p.w < -glm::dot(glm::abs(n), e)) return false;
    }
    return true;
  }
};

/// What the tree holds to draw this frame.
struct SceneContents {
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> meshes;
  std::vector<SpriteRenderer*> sprites;
  std::vector<ParticleSystem*> particles;
  const Environment* environment = nullptr;

  void clear() {
    cameras.clear();
    meshes.clear();
    sprites.clear();
    particles.clear();
    environment = nullptr;
  }

  void collect(const Object& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      Component* p = c.get();
      switch (roles_.of(*p)) {
        case Role::Mesh:
          meshes.push_back(static_cast<MeshRenderer*>(p));
          break;
        case Role::Sprite:
          sprites.push_back(static_cast<SpriteRenderer*>(p));
          break;
        case Role::Particles:
          particles.push_back(static_cast<ParticleSystem*>(p));
          break;
        case Role::Camera:
          cameras.push_back(static_cast<Camera*>(p));
          break;
        case Role::Environment:
          if (!environment) environment = static_cast<Environment*>(p);
          break;
        case Role::None:
          break;
      }
    }
    for (const auto& child : o.children()) collect(*child);
  }

 private:
  enum class Role { None, Mesh, Sprite, Particles, Camera, Environment };
  static Role roleOf(Component& c) {
    return dynamic_cast<MeshRenderer*>(&c)     ? Role::Mesh
           : dynamic_cast<SpriteRenderer*>(&c) ? Role::Sprite
           : dynamic_cast<ParticleSystem*>(&c) ? Role::Particles
           : dynamic_cast<Camera*>(&c)         ? Role::Camera
           : dynamic_cast<Environment*>(&c)    ? Role::Environment
                                               : Role::None;
  }
  RolesByClass<Role> roles_{roleOf};
};

struct DrawItem {
  enum class Kind { Mesh, Sprite, Particles };
  Kind kind = Kind::Mesh;
  const Material* material = nullptr;
  const Mesh* mesh = nullptr;
  const SkinnedMeshRenderer* skin = nullptr;
  const ParticleSystem* particles = nullptr;
  mat4 model{1};
  float distance = 0;
  int queue = 0;
  int order = 0;
  unsigned variant = 0;
};

/// Particle systems drawn with the same picture, blend and fog can share a draw: their materials
/// differ in nothing else.
bool particlesAlike(const Material& a, const Material& b) {
  return a.texture == b.texture && a.blend == b.blend && a.fog == b.fog;
}

unsigned variantOf(const Material& m) {
  unsigned v = 0;
  if (m.shading == Shading::Lit) v |= shaders::kLit;
  if (m.shading == Shading::Distance)
    v |= shaders::kDistance;
  else if (m.texture)
    v |= shaders::kTextured;
  if (m.blend == Blend::Multiply) v |= shaders::kPremultiplied;
  if (m.fog) v |= shaders::kFog;
  return v;
}

/// A skinned mesh's triangles in world space, each vertex moved by its bones' matrices. Skinning
/// is done here rather than in the vertex program: a software rasteriser runs vertex programs on
/// the drawing thread, where looking up a palette of bones for every vertex cost more (measured:
/// the ride's and the main menu's frames 0.2 to 0.6 ms shorter).
void skinnedTriangles(const Mesh& mesh, const std::vector<mat4>& bones, std::vector<GpuVertex>& out) {
  const size_t n = mesh.positions.size();
  const bool hasWeights = mesh.weights.size() == n;
  const bool hasNormals = mesh.normals.size() == n;
  const bool hasColours = mesh.colours.size() == n;
  const bool hasUvs = mesh.uvs.size() == n;
  out.clear();
  mat4 blended;
  // Meshes are flat-shaded, each vertex in one triangle: skinning them in index order does each once.
  for (std::uint32_t i : mesh.indices) {
    const vec4 w = hasWeights ? mesh.weights[i] : vec4(1, 0, 0, 0);
    const glm::uvec4 joints = mesh.joints[i];
    // Most vertices follow one bone, whose matrix needs no blending (measured: the rider's parts
    // skinned 5 to 20% faster).
    const mat4* skin = &blended;
    if (w.x == 1 && joints.x < bones.size()) {
      skin = &bones[joints.x];
    } else {
      blended = mat4(0);
      for (int k = 0; k < 4; ++k)
        if (w[k] != 0 && joints[k] < bones.size()) blended += w[k] * bones[joints[k]];
    }
    GpuVertex v = gpuVertex(vec3(*skin * vec4(mesh.positions[i], 1)), hasUvs ? mesh.uvs[i] : vec2(0),
                            hasColours ? mesh.colours[i] : vec4(1));
    vec3 normal(0, 1, 0);
    if (hasNormals) {
      const vec3 turned = glm::mat3(*skin) * mesh.normals[i];
      if (glm::dot(turned, turned) > 0) normal = glm::normalize(turned);
    }
    for (int k = 0; k < 3; ++k) v.normal[k] = normal[k];
    out.push_back(v);
  }
}

/// A growing GL buffer refilled each draw: particles, skinned meshes and screen quads.
struct StreamBuffer {
  GLuint vao = 0, buffer = 0;

  void create() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeGpuVertex();
  }
  void destroy() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &buffer);
  }
  void fill(const std::vector<GpuVertex>& vertices) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STREAM_DRAW);
  }
};

/// The picture that cameras draw into while smoothing is on; smoothing then reads it.
struct SceneTarget {
  GLuint framebuffer = 0, colour = 0, depth = 0;
  glm::ivec2 size{0};

  void ensure(glm::ivec2 wanted) {
    if (framebuffer && size == wanted) return;
    destroy();
    size = wanted;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  void destroy() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
  }
};

/// Auto smoothing: on while the mean frame keeps within budget; off when it does not, and back
/// on once a frame plus what smoothing cost would fit again with room to spare.
class SmoothingGovernor {
 public:
  bool wanted(Smoothing mode) const {
    if (mode != Smoothing::Auto) return mode == Smoothing::On;
    return on_;
  }

  void record(float ms, bool smoothed, float budgetMs) {
    mean_ = frames_ == 0 ? ms : mean_ + (ms - mean_) / kTimingWindow;
    ++frames_;
    if (smoothed) meanOn_ = mean_;
    if (frames_ < kTimingWindow) return;
    if (on_ && mean_ > budgetMs) {
      on_ = false;
      frames_ = 0;
    } else if (!on_ && frames_ > kAutoRetryFrames) {
      const float cost = meanOn_ > mean_ ? meanOn_ - mean_ : kAssumedSmoothingMs;
      if (mean_ + cost < budgetMs * kAutoHeadroom) {
        on_ = true;
        frames_ = 0;
      }
    }
  }

 private:
  bool on_ = true;
  int frames_ = 0;
  float mean_ = 0, meanOn_ = 0;
};

/// What lives as long as the context: programs, fixed buffers, the smoothing target.
struct DeviceState {
  shaders::Programs programs;
  SceneTarget sceneTarget;
  StreamBuffer stream;
  GLuint skyVao = 0, skyBuffer = 0, skyIndexBuffer = 0, emptyVao = 0;
  GLuint bilinear[2] = {0, 0};  // filtering without mipmaps, clamped and repeated
  int skyIndices = 0;
  Mesh quad;  // the unit quad that sprites and the sun are drawn with

  DeviceState() {
    stream.create();
    makeSky();
    glGenVertexArrays(1, &emptyVao);
    glGenSamplers(2, bilinear);
    for (int i : {0, 1}) {
      const GLint wrap = i == 1 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(bilinear[i], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glSamplerParameteri(bilinear[i], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glSamplerParameteri(bilinear[i], GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(bilinear[i], GL_TEXTURE_WRAP_T, wrap);
    }
    // A unit quad from (0, 0) to (1, 1) facing -z: clockwise seen from the camera.
    quad.addQuad(vec3(0, 0, 0), vec3(0, 1, 0), vec3(1, 1, 0), vec3(1, 0, 0));
    quad.uvs = {vec2(0, 1), vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1)};
  }

  ~DeviceState() {
    sceneTarget.destroy();
    stream.destroy();
    glDeleteVertexArrays(1, &skyVao);
    glDeleteBuffers(1, &skyBuffer);
    glDeleteBuffers(1, &skyIndexBuffer);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteSamplers(2, bilinear);
  }

  void makeSky() {
    // Corners shared between cells, so that each is worked out once.
    std::vector<vec2> corners;
    for (int r = 0; r <= kSkyRows; ++r) {
      for (int c = 0; c <= kSkyColumns; ++c) {
        corners.emplace_back(static_cast<float>(c) / kSkyColumns * 2.0f - 1.0f,
                             static_cast<float>(r) / kSkyRows * 2.0f - 1.0f);
      }
    }
    std::vector<std::uint16_t> cells;
    const auto corner = [](int r, int c) { return static_cast<std::uint16_t>(r * (kSkyColumns + 1) + c); };
    for (int r = 0; r < kSkyRows; ++r) {
      for (int c = 0; c < kSkyColumns; ++c) {
        for (std::uint16_t i : {corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r, c),
                                corner(r + 1, c + 1), corner(r + 1, c)})
          cells.push_back(i);
      }
    }
    skyIndices = static_cast<int>(cells.size());
    glGenVertexArrays(1, &skyVao);
    glGenBuffers(1, &skyBuffer);
    glGenBuffers(1, &skyIndexBuffer);
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(vec2)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(vec2), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(cells.size() * sizeof(std::uint16_t)),
                 cells.data(), GL_STATIC_DRAW);
  }
};

}  // namespace

struct Renderer::Impl {
  std::shared_ptr<GraphicsContext> context;
  std::shared_ptr<DeviceState> device;
  RendererSettings settings;
  ImmediateLayer immediate;
  DrawStats stats;
  int handedOver = 0;  // the triangle count when the queued work last went to the rasteriser
  GlState gl;
  SmoothingGovernor governor;
  bool smoothed = false;
  bool drawn = false;
  Letterbox box;
  vec2 logical{1280, 720};
  std::uint64_t pass = 0;

  SceneContents contents;
  std::uint64_t contentsVersion = 0;  // the world's tree version that `contents` was walked at
  std::vector<Camera*> cameras;       // this frame's, in the order they draw
  std::vector<DrawItem> items;
  std::deque<Material> frameMaterials;  // made for sprites and particles this frame
  std::vector<GpuVertex> streamVertices;
  std::vector<mat4> bones;

  // The current camera pass.
  mat4 view{1}, projection{1}, viewProjection{1};
  vec3 cameraPosition{0}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, cameraForward{0, 0, 1};
  const Environment* environment = nullptr;

  Impl(std::shared_ptr<GraphicsContext> c, RendererSettings s) : context(std::move(c)), settings(s) {
    if (!context->rendererState) context->rendererState = std::make_shared<DeviceState>();
    device = std::static_pointer_cast<DeviceState>(context->rendererState);
  }

  /// Programs remember the pass they were last set up for, and may outlive a renderer, so passes
  /// are counted across all renderers.
  void beginPass() {
    static std::uint64_t passes = 0;
    pass = ++passes;
  }

  void draw(World& engine);
  void drawCamera(const Camera& camera, glm::ivec2 origin, glm::ivec2 size);
  void drawSky(const Camera& camera);
  void drawSunDisc(const Camera& camera, const Environment& env, vec3 toSun);
  void gatherItems(const Camera& camera);
  /// Draws in order; neighbouring particle systems that look alike go in one call.
  void drawItems(std::span<const DrawItem> run);
  void drawParticles(std::span<const DrawItem> systems);
  void drawItem(const DrawItem& item);
  void drawSmoothing();
  void drawImmediate();
  shaders::SurfaceProgram& useSurface(unsigned variant, const Material& material);
  void drawQuadMesh(const Material& material, const mat4& model);
  mat4 billboard(vec3 position, vec2 size, vec2 pivot) const;
};

void Renderer::Impl::draw(World& engine) {
  const auto start = std::chrono::steady_clock::now();
  stats.drawCalls = stats.triangles = handedOver = 0;
  gl.forget();
  logical = engine.logicalSize();
  const glm::ivec2 target = context->drawableSize();
  box = Letterbox::fit(target, logical);
  smoothed = governor.wanted(settings.smoothing) && box.size.x > 0;

  // The walk of the tree is kept while the tree stays as it was: in a level of thousands of
  // objects it took a tenth of the frame.
  if (contentsVersion != engine.treeVersion()) {
    contentsVersion = engine.treeVersion();
    contents.clear();
    for (const auto& root : engine.roots()) contents.collect(*root);
  }
  // In ascending depth, those of one depth in the tree's order.
  cameras = contents.cameras;
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  environment = contents.environment;

  // The bars beside the logical screen, and any part no camera clears, start black.
  const bool firstFills =
      !cameras.empty() && cameras.front()->viewport == vec4(0, 0, 1, 1) &&
      (cameras.front()->clear == Camera::Clear::Sky || cameras.front()->clear == Camera::Clear::Colour);
  glBindFramebuffer(GL_FRAMEBUFFER, context->framebuffer());
  glDisable(GL_SCISSOR_TEST);
  if (box.size != target || (!firstFills && !smoothed)) {
    glViewport(0, 0, target.x, target.y);
    glClearColor(0, 0, 0, 1);
    gl.depth(true, true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glm::ivec2 origin = box.origin;
  if (smoothed) {
    device->sceneTarget.ensure(box.size);
    glBindFramebuffer(GL_FRAMEBUFFER, device->sceneTarget.framebuffer);
    origin = glm::ivec2(0);
    if (!firstFills) {
      glViewport(0, 0, box.size.x, box.size.y);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
  }
  if (box.size.x > 0) {
    for (const Camera* camera : cameras) drawCamera(*camera, origin, box.size);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, context->framebuffer());
  if (smoothed) drawSmoothing();
  drawImmediate();
  immediate.clear();
  frameMaterials.clear();
  glFinish();
  drawn = true;

  stats.drawMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  governor.record(stats.drawMs, smoothed, settings.drawBudgetMs);
}

void Renderer::Impl::drawCamera(const Camera& camera, glm::ivec2 origin, glm::ivec2 size) {
  const vec4 v = camera.viewport;
  const glm::ivec2 at = origin + glm::ivec2(glm::round(vec2(v.x, v.y) * vec2(size)));
  const glm::ivec2 extent = glm::ivec2(glm::round(vec2(v.z, v.w) * vec2(size)));
  if (extent.x <= 0 || extent.y <= 0) return;
  glViewport(at.x, at.y, extent.x, extent.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(at.x, at.y, extent.x, extent.y);

  // The camera stands at its drawn pose, so that it follows an interpolated body smoothly.
  Pose pose = camera.object().displayWorld();
  pose.scale = vec3(1);
  view = pose.inverse().matrix();
  projection = camera.projection();
  viewProjection = projection * view;
  cameraPosition = pose.position;
  cameraRight = pose.rotation * vec3(1, 0, 0);
  cameraUp = pose.rotation * vec3(0, 1, 0);
  cameraForward = pose.rotation * vec3(0, 0, 1);
  beginPass();

  gl.depth(true, true);
  switch (camera.clear) {
    case Camera::Clear::Sky:
      glClear(GL_DEPTH_BUFFER_BIT);  // the sky itself is drawn below
      break;
    case Camera::Clear::Colour:
      glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::Clear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::Clear::Nothing:
      break;
  }

  gatherItems(camera);
  // The sky comes first and goes to the rasteriser at once, so that its threads shade it while
  // this one sends the scene. Drawn after the opaque things, at the far plane, it would shade only
  // what they leave, but at the end of the frame, where its shading overlaps nothing (measured on
  // the main menu at 1280x720 on eight cores: frames without smoothing 0.3 to 0.9 ms shorter).
  if (camera.clear == Camera::Clear::Sky) {
    drawSky(camera);
    glFlush();
    handedOver = stats.triangles;
  }
  drawItems(items);
}

void Renderer::Impl::drawSky(const Camera& camera) {
  static const Environment neutral;
  const Environment& env = environment ? *environment : neutral;
  const shaders::SkyProgram& p = device->programs.sky();
  gl.program(p.id);
  gl.blend(Blend::Opaque);
  gl.depth(false, false);
  gl.cull(false, false);
  const mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(p.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(p.camera, 1, glm::value_ptr(cameraPosition));
  glUniform3fv(p.top, 1, glm::value_ptr(env.skyTop));
  glUniform3fv(p.horizon, 1, glm::value_ptr(env.skyHorizon));
  const vec3 middle = env.skyMiddle.value_or(glm::mix(env.skyHorizon, env.skyTop, 0.75f));
  glUniform3fv(p.middle, 1, glm::value_ptr(middle));
  glUniform1f(p.middleHeight, std::clamp(env.skyMiddleHeight, 0.01f, 0.99f));
  glUniform1f(p.topElevation, std::max(env.skyTopElevation, 1.0f) * kDegToRad);
  glUniform1f(p.orthographic, camera.orthographic ? 1.0f : 0.0f);
  const vec3 toSun = glm::normalize(env.sunDiscDirection.value_or(env.sunDirection));
  const bool glows = !camera.orthographic && env.sunGlowSize > 0 && env.sunGlowStrength > 0;
  glUniform3fv(p.toSun, 1, glm::value_ptr(toSun));
  const vec3 glow = glows ? env.sunGlowColour * env.sunGlowStrength : vec3(0);
  glUniform3fv(p.glow, 1, glm::value_ptr(glow));
  glUniform1f(p.glowTangent, glows ? std::tan(std::min(env.sunGlowSize, 179.0f) * 0.5f * kDegToRad) : 1.0f);
  glBindVertexArray(device->skyVao);
  glDrawElements(GL_TRIANGLES, device->skyIndices, GL_UNSIGNED_SHORT, nullptr);
  ++stats.drawCalls;
  stats.triangles += device->skyIndices / 3;
  if (!camera.orthographic && env.sunDiscSize > 0) drawSunDisc(camera, env, toSun);
}

mat4 Renderer::Impl::billboard(vec3 position, vec2 size, vec2 pivot) const {
  mat4 m(1);
  m[0] = vec4(cameraRight * size.x, 0);
  m[1] = vec4(cameraUp * size.y, 0);
  m[2] = vec4(cameraForward, 0);
  m[3] = vec4(position - cameraRight * (size.x * pivot.x) - cameraUp * (size.y * pivot.y), 1);
  return m;
}

void Renderer::Impl::drawSunDisc(const Camera& camera, const Environment& env, vec3 toSun) {
  if (glm::dot(toSun, cameraForward) <= 0) return;
  // Halfway into the view's depth, where it is never clipped.
  const float distance = (camera.nearPlane + camera.farPlane) * 0.5f;
  const float across = 2.0f * distance * std::tan(env.sunDiscSize * 0.5f * kDegToRad);
  const Material disc{.shading = Shading::Sprite,
                      .colour = vec4(env.sunDiscColour, 1),
                      .texture = Texture::disc(),
                      .blend = Blend::Alpha,
                      .depthWrite = false,
                      .depthTest = false,
                      .fog = false};
  drawQuadMesh(disc, billboard(cameraPosition + toSun * distance, vec2(across), vec2(0.5f)));
}

void Renderer::Impl::gatherItems(const Camera& camera) {
  items.clear();
  const Frustum frustum(viewProjection);
  const auto distanceTo = [&](vec3 p) { return glm::distance(p, cameraPosition); };

  for (const MeshRenderer* r : contents.meshes) {
    const Object& o = r->object();
    if (!r->mesh || r->mesh->indices.empty() || !camera.sees(o.layer())) continue;
    const Bounds bounds = r->worldBounds();
    if (!frustum.sees(bounds)) continue;
    const Material& m = r->drawnMaterial();
    const Pose pose = o.displayWorld();
    const float distance = distanceTo(bounds.centre());
    const Mesh* mesh = r->mesh.get();
    if (!r->lods.empty() && !mesh->bounds.empty()) {
      const float span = 2 * glm::length(mesh->bounds.extents() * pose.scale);
      mesh = r->meshFor(span / camera.viewHeightAt(distance));
    }
    const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(r);
    if (skin && !mesh->skinned()) skin = nullptr;
    DrawItem item{.kind = DrawItem::Kind::Mesh,
                  .material = &m,
                  .mesh = mesh,
                  .skin = skin,
                  .model = pose.matrix(),
                  .distance = distance,
                  .queue = m.queue(),
                  .variant = variantOf(m)};
    items.push_back(item);
  }

  for (const SpriteRenderer* s : contents.sprites) {
    const Object& o = s->object();
    if (!camera.sees(o.layer())) continue;
    const Pose pose = o.displayWorld();
    const vec2 size = s->size * vec2(pose.scale);
    const float radius = glm::length(size);
    if (!frustum.sees({pose.position - radius, pose.position + radius})) continue;
    frameMaterials.push_back({.shading = Shading::Sprite,
                              .colour = s->colour,
                              .texture = s->texture,
                              .blend = s->blend,
                              .doubleSided = true,
                              .depthWrite = s->blend == Blend::Opaque,
                              .depthTest = s->depthTest,
                              .fog = s->fog});
    const Material& m = frameMaterials.back();
    const mat4 model = s->billboard
                           ? billboard(pose.position, size, s->pivot)
                           : glm::translate(glm::scale(pose.matrix(), vec3(s->size, 1)), vec3(-s->pivot, 0));
    items.push_back({.kind = DrawItem::Kind::Sprite,
                     .material = &m,
                     .model = model,
                     .distance = distanceTo(pose.position),
                     .queue = m.queue(),
                     .order = s->sortOrder,
                     .variant = variantOf(m)});
  }

  for (const ParticleSystem* ps : contents.particles) {
    if (ps->particles().empty() || !camera.sees(ps->object().layer())) continue;
    if (!frustum.sees(ps->worldBounds())) continue;
    const ParticleSystem::Settings& s = ps->settings;
    frameMaterials.push_back({.shading = Shading::Sprite,
                              .texture = s.texture ? s.texture : Texture::softSpot(),
                              .blend = s.blend,
                              .doubleSided = true,
                              .depthWrite = s.blend == Blend::Opaque,
                              .fog = s.fog});
    const Material& m = frameMaterials.back();
    items.push_back({.kind = DrawItem::Kind::Particles,
                     .material = &m,
                     .particles = ps,
                     .distance = distanceTo(ps->object().displayWorld().position),
                     .queue = m.queue(),
                     .order = ps->sortOrder,
                     .variant = variantOf(m)});
  }

  // Opaque things front to back by program, so that near ones hide far ones before they are
  // shaded; then transparent ones back to front, by their sort order first.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue < Material::kFirstTransparentQueue) {
      if (a.variant != b.variant) return a.variant < b.variant;
      return a.distance < b.distance;
    }
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;
  });
}

shaders::SurfaceProgram& Renderer::Impl::useSurface(unsigned variant, const Material& m) {
  static const Environment neutral;
  const Environment& env = environment ? *environment : neutral;
  shaders::SurfaceProgram& p = device->programs.surface(variant);
  gl.program(p.id);
  if (p.pass != pass) {
    p.pass = pass;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.camera, 1, glm::value_ptr(cameraPosition));
    const vec3 sun = glm::normalize(env.sunDirection);
    glUniform3fv(p.sunDirection, 1, glm::value_ptr(sun));
    glUniform3fv(p.sunColour, 1, glm::value_ptr(env.sunColour));
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(env.ambientSky));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(env.ambientGround));
    const float range = std::max(env.fogEnd - env.fogStart, 1e-3f);
    glUniform4f(p.fog, env.fogStart, 1.0f / range, env.heightFogTop, env.heightFogDensity);
  }
  // Fog fades added light to nothing and multiplied shade to white, and tints the rest.
  vec3 fog = env.fogColour, heightFog = env.heightFogColour;
  if (m.blend == Blend::Additive) fog = heightFog = vec3(0);
  if (m.blend == Blend::Multiply) fog = heightFog = vec3(1);
  glUniform3fv(p.fogColour, 1, glm::value_ptr(fog));
  glUniform3fv(p.heightFogColour, 1, glm::value_ptr(heightFog));
  glUniform4fv(p.tint, 1, glm::value_ptr(m.colour));
  glUniform2fv(p.uvOffset, 1, glm::value_ptr(m.textureOffset));
  if (m.texture) gl.texture(TextureUpload::name(*m.texture));
  gl.blend(m.blend);
  gl.depth(m.depthTest, m.depthWrite);
  return p;
}

void Renderer::Impl::drawQuadMesh(const Material& material, const mat4& model) {
  DrawItem item{
      .kind = DrawItem::Kind::Sprite, .material = &material, .model = model, .variant = variantOf(material)};
  drawItem(item);
}

void Renderer::Impl::drawItems(std::span<const DrawItem> run) {
  while (!run.empty()) {
    size_t n = 1;
    if (run.front().kind == DrawItem::Kind::Particles) {
      while (n < run.size() && run[n].kind == DrawItem::Kind::Particles &&
             particlesAlike(*run[n].material, *run.front().material))
        ++n;
      drawParticles(run.first(n));
    } else {
      drawItem(run.front());
    }
    run = run.subspan(n);
  }
}

void Renderer::Impl::drawParticles(std::span<const DrawItem> systems) {
  streamVertices.clear();
  for (const DrawItem& item : systems) {
    const ParticleSystem& ps = *item.particles;
    const bool local = ps.settings.space == ParticleSystem::Space::Local;
    const mat4 toWorld = local ? ps.object().displayWorld().matrix() : mat4(1);
    const vec4 tint = ps.tint();
    for (const ParticleSystem::Particle& particle : ps.particles()) {
      const vec3 c = local ? vec3(toWorld * vec4(particle.position, 1)) : particle.position;
      const float half = ps.sizeOf(particle) * 0.5f;
      const vec3 r = cameraRight * half, u = cameraUp * half;
      const vec4 colour = ps.colourOf(particle) * tint;
      const GpuVertex a = gpuVertex(c - r - u, vec2(0, 1), colour);
      const GpuVertex b = gpuVertex(c - r + u, vec2(0, 0), colour);
      const GpuVertex d = gpuVertex(c + r + u, vec2(1, 0), colour);
      const GpuVertex e = gpuVertex(c + r - u, vec2(1, 1), colour);
      for (const GpuVertex& v : {a, b, d, a, d, e}) streamVertices.push_back(v);
    }
  }
  const DrawItem& first = systems.front();
  shaders::SurfaceProgram& p = useSurface(first.variant, *first.material);
  const mat4 identity(1);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
  gl.cull(false, false);
  device->stream.fill(streamVertices);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(streamVertices.size()));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(streamVertices.size() / 3);
}

void Renderer::Impl::drawItem(const DrawItem& item) {
  const Material& m = *item.material;
  shaders::SurfaceProgram& p = useSurface(item.variant, m);

  const Mesh& mesh = item.kind == DrawItem::Kind::Sprite ? device->quad : *item.mesh;
  const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0;
  gl.cull(!m.doubleSided && m.shading != Shading::Sprite, mirrored);
  if (item.skin) {
    // Already in world space.
    item.skin->boneMatrices(bones);
    skinnedTriangles(mesh, bones, streamVertices);
    const mat4 identity(1);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
    device->stream.fill(streamVertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(streamVertices.size()));
  } else {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    MeshUpload::bind(mesh);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
  }
  ++stats.drawCalls;
  stats.triangles += mesh.triangleCount();
  if (stats.triangles - handedOver >= kTrianglesPerHandOver) {
    glFlush();
    handedOver = stats.triangles;
  }
}

void Renderer::Impl::drawSmoothing() {
  glViewport(box.origin.x, box.origin.y, box.size.x, box.size.y);
  const shaders::FxaaProgram& p = device->programs.fxaa();
  gl.program(p.id);
  gl.blend(Blend::Opaque);
  gl.depth(false, false);
  gl.cull(false, false);
  gl.texture(device->sceneTarget.colour);
  glUniform2i(p.origin, box.origin.x, box.origin.y);
  glUniform2f(p.texel, 1.0f / static_cast<float>(box.size.x), 1.0f / static_cast<float>(box.size.y));
  glBindVertexArray(device->emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
}

void Renderer::Impl::drawImmediate() {
  const std::span<const ImmediateLayer::Batch> batches = immediate.batches();
  if (batches.empty() || box.size.x <= 0) return;
  glViewport(box.origin.x, box.origin.y, box.size.x, box.size.y);
  streamVertices.clear();
  for (const ImmediateLayer::Batch& batch : batches) {
    for (const ImmediateLayer::Vertex& v : batch.vertices) {
      GpuVertex g = gpuVertex(vec3(v.position, 0), v.uv, v.colour);
      // A screen quad has no use for a normal: distance batches read their ink from its place.
      g.normal[0] = v.ink.edge;
      g.normal[1] = v.ink.softness;
      g.normal[2] = 0;
      streamVertices.push_back(g);
    }
  }
  device->stream.fill(streamVertices);
  const vec2 toTarget = vec2(box.size) / logical;

  // The screen's logical pixels, y from the bottom.
  viewProjection = glm::ortho(0.0f, logical.x, 0.0f, logical.y, -1.0f, 1.0f);
  cameraPosition = vec3(0);
  beginPass();
  const mat4 identity(1);
  int first = 0;
  for (const ImmediateLayer::Batch& batch : batches) {
    const Material m{.shading = Shading::Unlit,
                     .texture = batch.texture,
                     .blend = batch.blend,
                     .depthWrite = false,
                     .depthTest = false,
                     .fog = false};
    unsigned variant = variantOf(m);
    if (batch.distance) variant = (variant & ~shaders::kTextured) | shaders::kDistance;
    shaders::SurfaceProgram& p = useSurface(variant, m);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
    gl.cull(false, false);
    if (batch.clip) {
      const glm::ivec2 a = box.origin + glm::ivec2(glm::round(batch.clip->position * toTarget));
      const glm::ivec2 b =
          box.origin + glm::ivec2(glm::round((batch.clip->position + batch.clip->size) * toTarget));
      glEnable(GL_SCISSOR_TEST);
      glScissor(a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // A picture shown near its own size is filtered without its mipmaps, which cost the
    // rasteriser a second lookup and a level's choice at every pixel for no visible gain.
    const bool nearItsSize = batch.density / std::max(toTarget.x, 1e-6f) <= kMipmapsAbove;
    const bool repeats = batch.texture && batch.texture->options().wrap == Wrap::Repeat;
    glBindSampler(0, nearItsSize ? device->bilinear[repeats ? 1 : 0] : 0);
    const auto count = static_cast<GLsizei>(batch.vertices.size());
    glBindVertexArray(device->stream.vao);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
    ++stats.drawCalls;
    stats.triangles += count / 3;
  }
  glBindSampler(0, 0);
  glDisable(GL_SCISSOR_TEST);
}

Renderer::Renderer(std::shared_ptr<GraphicsContext> context, RendererSettings settings)
    : impl_(std::make_unique<Impl>(std::move(context), settings)) {
  glDepthFunc(GL_LEQUAL);
}

Renderer::~Renderer() = default;

void Renderer::draw(World& engine) { impl_->draw(engine); }
DrawStats Renderer::stats() const { return impl_->stats; }
ImmediateLayer& Renderer::immediate() { return impl_->immediate; }
void Renderer::setSmoothing(Smoothing smoothing) { impl_->settings.smoothing = smoothing; }
Smoothing Renderer::smoothing() const { return impl_->settings.smoothing; }
bool Renderer::smoothed() const { return impl_->smoothed; }
GraphicsContext& Renderer::context() { return *impl_->context; }
Letterbox Renderer::letterbox() const { return impl_->box; }

Image Renderer::capture() {
  const Letterbox& box = impl_->box;
  if (!impl_->drawn || box.size.x <= 0) return {};
  Image image{box.size, std::vector<std::uint8_t>(static_cast<size_t>(box.size.x * box.size.y * 4))};
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->context->framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(box.origin.x, box.origin.y, box.size.x, box.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // GL reads rows from the bottom; pictures keep them from the top.
  const size_t row = static_cast<size_t>(box.size.x) * 4;
  for (int y = 0; y < box.size.y / 2; ++y)
    std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>((box.size.y - 1 - y) * row));
  return image;
}

bool Renderer::screenshot(const std::string& path) {
  const Image image = capture();
  std::string error;
  if (image.empty()) error = path + ": no frame has been drawn";
  if (error.empty() && writePng(path, image, error)) return true;
  spdlog::error("screenshot: {}", error);
  return false;
}

}  // namespace eng
