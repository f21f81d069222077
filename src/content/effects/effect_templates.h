// The effect templates of the level: the bomb's blast, the coins' star sparkle and the finish's
// celebration, and the textures their particles share.
#pragma once

#include <memory>

namespace eng {
class Engine;
class Texture;
}  // namespace eng

namespace content {

inline constexpr const char* kFireExplosion = "FireExplosion";
inline constexpr const char* kStarEffect = "StarEffect";
inline constexpr const char* kLevelCompleteEffect = "LevelCompleteEffect";

/// A four-pointed glint, white, for sparkles and lamp glows.
const std::shared_ptr<eng::Texture>& glintTexture();

void registerEffects(eng::Engine& engine);

}  // namespace content
