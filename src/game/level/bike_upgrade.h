// BikeUpgrade: the in-level bike display. It shows the chosen bike in the chosen outfit and makes
// it the bike in play; its pause flag holds the campaign bike still. The rest serves the race mode
// against an opponent, which the menus never switch on.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Texture;
namespace ui {
class Text;
}
}  // namespace eng

class BikeUpgrade : public eng::Behaviour {
 public:
  // The choices of the upgrade page, 1-based; not stored.
  static inline int current_bike = 1;
  static inline int current_jacket = 1;
  static inline int current_pant = 1;
  static inline int current_helmet = 1;
  static inline eng::Ref<BikeUpgrade> Instance;
  /// While set, the campaign bike's physics step does nothing.
  static inline bool IsGamePaused = false;

  /// The scene's bike of each shop bike number - 1.
  std::vector<eng::Ref<eng::Object>> bikes;
  eng::Ref<eng::Object> Bike, OpponentBike;
  using Textures = std::array<std::shared_ptr<eng::Texture>, 10>;
  Textures helmets, jackets, pants;
  eng::Ref<eng::Object> Pause, MultiPlayerMap, PointerSelf, PointerOpponent;
  eng::vec3 StartPosition{0}, FinalPosition{0}, PointerInitialPosition{0};
  float distance = 0;
  float PointerToTravel = 1000;
  eng::Ref<eng::ui::Text> StartText;
  int count = 0, startVal = 0;

  void StartGame();
  void ShowStart();
  void waitingAnim();
  void SendPlayerInfo() {}

 protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void dress(eng::Object& bike, int helmet, int jacket, int pant);
};
