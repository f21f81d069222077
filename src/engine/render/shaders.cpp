// The renderer's GLSL ES 3.00 programs. Light and fog are worked out per vertex, so that the pixel
// shaders stay short on a software rasteriser. Pixel shaders ask for highp: the rasteriser runs
// mediump through conversions that made the smoothing pass three times slower.
#include "engine/render/shaders.h"

#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/gpu_objects.h"
#include "engine/scene/world.h"

namespace eng::shaders {
namespace {

// Fog is folded into a factor that keeps the surface's colour and a colour that is added:
// mix(mix(c, heightFog, h), fog, f) == c * (1 - h) * (1 - f) + heightFog * h * (1 - f) + fog * f.
// Both go into the vertex colour where no picture multiplies it, and only the added colour is left
// to the pixel where one does: every value a triangle carries costs its set-up on the rasteriser,
// and what has no fog (screen quads, glows) carries none.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform vec2 uUvOffset;
uniform vec3 uCamera;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;  // start, 1 / (end - start), height fog top, height fog density
uniform vec3 uFogColour;
uniform vec3 uHeightFogColour;
out vec4 vColour;
#if defined(TEXTURED) || defined(DISTANCE)
out vec2 vUv;
#endif
#if defined(FOG) && (defined(TEXTURED) || defined(DISTANCE))
#define FOG_ADDED
out vec3 vFogAdd;
#endif
#ifdef DISTANCE
out vec2 vInk;  // the distance-field edge and softness, carried in the normal's place
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(uNormalMatrix * aNormal);
  gl_Position = uViewProjection * world;
  vec4 colour = aColour * uTint;
#ifdef LIT
  vec3 light = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) +
               uSunColour * max(dot(normal, uSunDirection), 0.0);
  colour.rgb *= light;
#endif
#ifdef FOG
  float f = clamp((distance(world.xyz, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
  float h = 1.0 - exp(-uFog.w * max(uFog.z - world.y, 0.0));
  float keep = (1.0 - h) * (1.0 - f);
  vec3 fogAdd = uHeightFogColour * (h * (1.0 - f)) + uFogColour * f;
#ifdef FOG_ADDED
  vColour = vec4(colour.rgb * keep, colour.a);
  vFogAdd = fogAdd;
#else
  vColour = vec4(colour.rgb * keep + fogAdd, colour.a);
#endif
#else
  vColour = colour;
#endif
#if defined(TEXTURED) || defined(DISTANCE)
  vUv = aUv + uUvOffset;
#endif
#ifdef DISTANCE
  vInk = aNormal.xy;
#endif
}
)";

constexpr const char* kSurfaceFragment = R"(
precision highp float;
in vec4 vColour;
#if defined(TEXTURED) || defined(DISTANCE)
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if defined(FOG) && (defined(TEXTURED) || defined(DISTANCE))
in vec3 vFogAdd;
#endif
#ifdef DISTANCE
in vec2 vInk;
#endif
out vec4 oColour;

void main() {
  vec4 c = vColour;
#ifdef TEXTURED
  c *= texture(uTexture, vUv);
#endif
#ifdef DISTANCE
  // One screen pixel of the distance is the smoothed edge, so letters are crisp at any scale.
  float d = texture(uTexture, vUv).a;
  float pixel = length(vec2(dFdx(d), dFdy(d)));
  c.a *= clamp((d - vInk.x) / (pixel + 2.0 * vInk.y + 1e-4) + 0.5, 0.0, 1.0);
#endif
#if defined(FOG) && (defined(TEXTURED) || defined(DISTANCE))
  c.rgb += vFogAdd;
#endif
#ifdef PREMULTIPLIED
  c.rgb *= c.a;
#endif
  oColour = c;
}
)";

// The sky is a grid over the screen; its colour is found at the grid's corners from the height of
// the view ray above the horizon, so no pixel pays for the gradient. The sun's glow is added there
// too: a soft spot that fades with the square of the way out to its rim, measured as the tangent of
// the angle from the sun, as a picture of it on a plane facing the sun would.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uTop;
uniform vec3 uMiddle;
uniform vec3 uHorizon;
uniform float uMiddleHeight;  // 0..1 of the way from the horizon to the top
uniform float uTopElevation;  // radians
uniform float uOrthographic;
uniform vec3 uToSun;
uniform vec3 uGlow;            // colour times strength; black for none
uniform float uGlowTangent;    // tangent of half the glow's angle across
out vec3 vColour;

void main() {
  vec4 far = uInverseViewProjection * vec4(aPosition, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - uCamera);
  float height = uOrthographic > 0.5 ? aPosition.y * 0.5 + 0.5
                                     : asin(clamp(ray.y, -1.0, 1.0)) / uTopElevation;
  float t = clamp(height, 0.0, 1.0);
  vColour = t < uMiddleHeight ? mix(uHorizon, uMiddle, t / uMiddleHeight)
                              : mix(uMiddle, uTop, (t - uMiddleHeight) / (1.0 - uMiddleHeight));
  float toward = dot(ray, uToSun);
  if (toward > 0.0) {
    float rim = sqrt(max(1.0 - toward * toward, 0.0)) / (toward * uGlowTangent);
    float fade = max(1.0 - rim, 0.0);
    vColour += uGlow * (fade * fade);
  }
  gl_Position = vec4(aPosition, 1.0, 1.0);  // on the far plane
}
)";

constexpr const char* kSkyFragment = R"(
precision highp float;
in vec3 vColour;
out vec4 oColour;
void main() { oColour = vec4(vColour, 1.0); }
)";

constexpr const char* kFxaaVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Edge smoothing: where the luma around a pixel changes, blend along the edge (across the
// gradient), and fall back to the shorter blend when the longer one strays past the neighbours.
constexpr const char* kFxaaFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform vec2 uTexel;
uniform ivec2 uOrigin;  // where the smoothed picture starts on the target, in pixels
in vec2 vUv;
out vec4 oColour;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kEdgeMin = 1.0 / 24.0;
const float kEdgeShare = 1.0 / 8.0;
const float kReduceShare = 1.0 / 8.0;
const float kReduceMin = 1.0 / 128.0;
const float kSpanMax = 8.0;

void main() {
  // The five luma taps land on texel centres, so they are fetched without filtering.
  ivec2 at = ivec2(gl_FragCoord.xy) - uOrigin;
  ivec2 last = textureSize(uTexture, 0) - 1;
  vec3 m = texelFetch(uTexture, at, 0).rgb;
  float lm = dot(m, kLuma);
  float lnw = dot(texelFetch(uTexture, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb, kLuma);
  float lne = dot(texelFetch(uTexture, clamp(at + ivec2(1, -1), ivec2(0), last), 0).rgb, kLuma);
  float lsw = dot(texelFetch(uTexture, clamp(at + ivec2(-1, 1), ivec2(0), last), 0).rgb, kLuma);
  float lse = dot(texelFetch(uTexture, clamp(at + ivec2(1, 1), ivec2(0), last), 0).rgb, kLuma);
  float lmin = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float lmax = max(lm, max(max(lnw, lne), max(lsw, lse)));
  if (lmax - lmin < max(kEdgeMin, lmax * kEdgeShare)) {
    oColour = vec4(m, 1.0);
    return;
  }
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.25 * kReduceShare, kReduceMin);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, -kSpanMax, kSpanMax) * uTexel;
  vec3 near = 0.5 * (texture(uTexture, vUv - dir / 6.0).rgb + texture(uTexture, vUv + dir / 6.0).rgb);
  vec3 wide = near * 0.5 + 0.25 * (texture(uTexture, vUv - dir * 0.5).rgb +
                                   texture(uTexture, vUv + dir * 0.5).rgb);
  float lw = dot(wide, kLuma);
  oColour = vec4((lw < lmin || lw > lmax) ? near : wide, 1.0);
}
)";

GLuint compile(GLenum kind, const std::string& source, const std::string& what) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    World::current().raise(fmt::format("the {} shader does not compile: {}", what, log));
  }
  return shader;
}

GLuint link(const std::string& defines, const char* vertex, const char* fragment, const std::string& what) {
  const std::string head = "#version 300 es\n" + defines;
  const GLuint vs = compile(GL_VERTEX_SHADER, head + vertex, what + " vertex");
  const GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragment, what + " fragment");
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    World::current().raise(fmt::format("the {} shaders do not link: {}", what, log));
  }
  return program;
}

}  // namespace

Programs::Programs() = default;

Programs::~Programs() {
  for (const auto& s : surfaces_)
    if (s) glDeleteProgram(s->id);
  if (sky_) glDeleteProgram(sky_->id);
  if (fxaa_) glDeleteProgram(fxaa_->id);
}

SurfaceProgram& Programs::surface(unsigned variant) {
  auto& slot = surfaces_[variant];
  if (slot) return *slot;
  std::string defines;
  if (variant & kLit) defines += "#define LIT\n";
  if (variant & kTextured) defines += "#define TEXTURED\n";
  if (variant & kPremultiplied) defines += "#define PREMULTIPLIED\n";
  if (variant & kDistance) defines += "#define DISTANCE\n";
  if (variant & kFog) defines += "#define FOG\n";
  auto p = std::make_unique<SurfaceProgram>();
  p->id = link(defines, kSurfaceVertex, kSurfaceFragment, fmt::format("surface {}", variant));
  const auto at = [&](const char* name) { return glGetUniformLocation(p->id, name); };
  p->model = at("uModel");
  p->normalMatrix = at("uNormalMatrix");
  p->viewProjection = at("uViewProjection");
  p->tint = at("uTint");
  p->uvOffset = at("uUvOffset");
  p->camera = at("uCamera");
  p->sunDirection = at("uSunDirection");
  p->sunColour = at("uSunColour");
  p->ambientSky = at("uAmbientSky");
  p->ambientGround = at("uAmbientGround");
  p->fog = at("uFog");
  p->fogColour = at("uFogColour");
  p->heightFogColour = at("uHeightFogColour");
  p->texture = at("uTexture");
  glUseProgram(p->id);
  if (p->texture >= 0) glUniform1i(p->texture, 0);
  slot = std::move(p);
  return *slot;
}

const SkyProgram& Programs::sky() {
  if (sky_) return *sky_;
  auto p = std::make_unique<SkyProgram>();
  p->id = link("", kSkyVertex, kSkyFragment, "sky");
  const auto at = [&](const char* name) { return glGetUniformLocation(p->id, name); };
  p->inverseViewProjection = at("uInverseViewProjection");
  p->camera = at("uCamera");
  p->top = at("uTop");
  p->middle = at("uMiddle");
  p->horizon = at("uHorizon");
  p->middleHeight = at("uMiddleHeight");
  p->topElevation = at("uTopElevation");
  p->orthographic = at("uOrthographic");
  p->toSun = at("uToSun");
  p->glow = at("uGlow");
  p->glowTangent = at("uGlowTangent");
  sky_ = std::move(p);
  return *sky_;
}

const FxaaProgram& Programs::fxaa() {
  if (fxaa_) return *fxaa_;
  auto p = std::make_unique<FxaaProgram>();
  p->id = link("", kFxaaVertex, kFxaaFragment, "smoothing");
  p->texture = glGetUniformLocation(p->id, "uTexture");
  p->origin = glGetUniformLocation(p->id, "uOrigin");
  p->texel = glGetUniformLocation(p->id, "uTexel");
  glUseProgram(p->id);
  glUniform1i(p->texture, 0);
  fxaa_ = std::move(p);
  return *fxaa_;
}

}  // namespace eng::shaders
