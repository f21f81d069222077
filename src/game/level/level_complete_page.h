// LevelComplte_Tarnwick: the level-complete page. Opening it pays the finish, keeps the level's
// best stars and unlocks the next level; it then brings in its stars and buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/menus/campaign_page.h"

namespace eng::ui {
class Text;
class Toggle;
}  // namespace eng::ui
class CoinsStatus;

class LevelComplte_Tarnwick : public CampaignPage {
 public:
  /// 3 minus the final failures since the menu last started, never less than 1.
  static inline int StarCount = 3;
  static constexpr int kFinishCoins = 1000;

  /// Page objects; the third is hidden after a daily challenge.
  Objects objectsType2;
  /// What the badge pops in.
  Objects objectsType6;
  eng::Ref<CoinsStatus> CoinsUpdate;
  eng::Ref<eng::Object> dailyChallangeObject;
  eng::Ref<eng::ui::Text> textToShow;
  std::vector<std::string> BadgeNames = {"Good Job!", "Exciting Drive!", "You did it!"};
  int MaxLevelNo = 15;
  std::array<eng::Ref<eng::Object>, 3> Lv_stars;
  eng::Ref<eng::Object> NextBtn, RetryBtn, HomeBtn;
  eng::Ref<eng::ui::Toggle> canShare;
  /// The level's pause button, hidden under the page as the fail page hides it.
  eng::Ref<eng::Object> pauseBtn;

  void Open();
  void ShowStarsData();
  /// In the editor: the retry goes back to editing, and publish asks the level server.
  static inline eng::Event<> editorRetry, publishAsked;
  void RetryLevelEditor();
  void Publish();
  void NextLevel();
  void Replay();
  void GoHome();
  void FreeCash();
  void Close();
  void Anim2();
  void backClose();

  static inline const eng::Messages<LevelComplte_Tarnwick> messages{
      {"Open", &LevelComplte_Tarnwick::Open}, {"backClose", &LevelComplte_Tarnwick::backClose}};

 protected:
  void onEnable() override;
  void onStart() override;

 private:
  eng::Routine activateBtns();
};
