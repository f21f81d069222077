// The pick-up templates placed along a track: save point, star, coin and bomb, each its visible
// object with the trigger volume that the ride's rules answer.
#pragma once

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

inline constexpr const char* kSavePointTemplate = "SavePoint";
inline constexpr const char* kStarTemplate = "Star";
inline constexpr const char* kCoinTemplate = "Coin";
inline constexpr const char* kBombTemplate = "Bomb";
inline constexpr const char* kPickupsModel = "models/pickups.glb";

void registerPickups(eng::Engine& engine);

/// The named node of the pick-ups' model ("FinishGate"), with its children, drawn under `parent`.
eng::Object& pickupPart(eng::Object& parent, const char* name);

}  // namespace content
