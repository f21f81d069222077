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
#include "game/progress/ride_choices.h"

namespace eng {
class Texture;
namespace ui {
class Text;
}
}  // namespace eng

/// The shop's choices that it wears are its statics too, by their old names.
class BikeUpgrade : public eng::Behaviour, public RideChoices {
 public:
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
