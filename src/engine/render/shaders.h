// The renderer's GLSL programs and where their uniforms are, compiled on first use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace eng::shaders {

/// What a surface program does beyond vertex colour x tint, as bits.
enum Variant : unsigned {
  kLit = 1,            // hemisphere ambient + sun, per vertex
  kTextured = 2,       // samples a texture (else the texture is white and skipped)
  kPremultiplied = 4,  // outputs colour x alpha, for the multiply blend
  kDistance = 8,       // the texture's alpha is a distance field, inked past the vertex's edge
  kFog = 16,           // fades with distance and height into the environment's fog colours
  kVariants = 32,
};

struct SurfaceProgram {
  unsigned id = 0;
  int model = -1, normalMatrix = -1, viewProjection = -1, tint = -1, camera = -1;
  int sunDirection = -1, sunColour = -1, ambientSky = -1, ambientGround = -1;
  int fog = -1, fogColour = -1, heightFogColour = -1, texture = -1;
  int uvOffset = -1;
  /// The camera pass whose uniforms this program holds, so they are set once a pass.
  std::uint64_t pass = 0;
};

struct SkyProgram {
  unsigned id = 0;
  int inverseViewProjection = -1, camera = -1, top = -1, middle = -1, horizon = -1;
  int middleHeight = -1, topElevation = -1;
  int orthographic = -1;
  int toSun = -1, glow = -1, glowTangent = -1;
};

struct FxaaProgram {
  unsigned id = 0;
  int texture = -1, origin = -1, texel = -1;
};

class Programs {
 public:
  Programs();
  ~Programs();
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;

  SurfaceProgram& surface(unsigned variant);
  const SkyProgram& sky();
  const FxaaProgram& fxaa();

 private:
  std::array<std::unique_ptr<SurfaceProgram>, kVariants> surfaces_;
  std::unique_ptr<SkyProgram> sky_;
  std::unique_ptr<FxaaProgram> fxaa_;
};

}  // namespace eng::shaders
