// The effect templates of the level: the bomb's blast, the coins' star sparkle, the finish's
// celebration, the set pieces' debris blast and spark shower, and the textures their particles share.
#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {
class Engine;
class Object;
class SpriteRenderer;
class Texture;
}  // namespace eng

namespace content {

inline constexpr const char* kFireExplosion = "FireExplosion";
inline constexpr const char* kStarEffect = "StarEffect";
inline constexpr const char* kLevelCompleteEffect = "LevelCompleteEffect";
/// Chunks and dust thrown out where a piece is blown apart; whoever makes it removes it.
inline constexpr const char* kDebrisBlast = "DebrisBlast";
/// A spray of sparks where steel grinds on steel; whoever makes it removes it.
inline constexpr const char* kSparkShower = "SparkShower";

/// A soft additive glow that faces the viewer, `size` across: a lamp, a pick-up's shine.
eng::SpriteRenderer& glow(eng::Object& parent, const char* name, glm::vec3 at, float size, glm::vec4 colour);

/// A four-pointed glint, white, for sparkles and lamp glows.
const std::shared_ptr<eng::Texture>& glintTexture();

void registerEffects(eng::Engine& engine);

}  // namespace content
