// The pick-up templates placed along a track: save point, star, coin and bomb, each its visible
// object with the trigger volume that the ride's rules answer.
#pragma once

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kSavePointTemplate = "SavePoint";
inline constexpr const char* kStarTemplate = "Star";
inline constexpr const char* kCoinTemplate = "Coin";
inline constexpr const char* kBombTemplate = "Bomb";
inline constexpr const char* kPickupsModel = "models/pickups.glb";

/// The save point's lantern glass, and the strength of its glow, before the bike first passes.
inline constexpr float kLampIdleGrey = 0.42f;
inline constexpr float kLampIdleGlow = 0.25f;

void registerPickups(eng::Engine& engine);

}  // namespace content
