// SkipLevel_TW: the skip-level page over the fail page: for 10000 coins the level counts as
// finished without stars, and the next one opens.
#pragma once

#include "game/menus/campaign_page.h"

namespace eng::ui {
class Text;
class Button;
}  // namespace eng::ui
class LevelComplte_Tarnwick;
class Levelfail;
class GameController;

class SkipLevel_TW : public CampaignPage {
 public:
  Objects objectsType1;  // slide in
  Objects objectsType2;  // grow in, one after another
  eng::Ref<LevelComplte_Tarnwick> levelCompRef;
  eng::Ref<Levelfail> _levelFailRef;
  eng::Ref<GameController> gameControllerRef;
  eng::Ref<eng::ui::Text> coinsHave;
  /// The skip button, which can't be pressed without the coins.
  eng::Ref<eng::ui::Button> skipBtn;
  int coinsToSpend = 10000;
  float val = 100;

  /// Whether skipping would open a level: the failed one must be the world's newest open one.
  static bool worthSkipping();

  void Open();
  void Close();
  void SkipLevel();
  void SkipSuccess();
  void GoHome();
  void backClose() { Close(); }

  static inline const eng::Messages<SkipLevel_TW> messages{{"backClose", &SkipLevel_TW::backClose}};

 protected:
  void onEnable() override;
};
