// The menu's three social reward buttons: like, subscribe and follow the maker, 1000 coins each,
// paid two seconds after the press; a taken reward's button is gone, on this visit and the next.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng::ui {
class Text;
}

class SocialButtonEvents : public eng::Behaviour {
 public:
  static constexpr float kPayDelay = 2;  // s after the press
  static inline eng::Ref<SocialButtonEvents> Instance;
  static inline const std::array<std::string, 3> socialButtonStatus{"liked", "subscribed", "followed"};
  static inline const std::array<int, 3> socialBonus{1000, 1000, 1000};

  std::vector<eng::Ref<eng::Object>> socialButtons;  // like, subscribe, follow
  /// Their words, written whether or not the buttons show: the menu page may be hidden at the start.
  std::vector<eng::Ref<eng::ui::Text>> socialLabels;
  std::string socailText = "{0} for {1} coins";
  std::array<std::string, 3> targetTexts{"Like", "Subscribe", "Follow"};
  /// The label's form in the language table; socailText where the table has none.
  std::string socailTextKey = "socialreward";
  /// The maker's page, channel and account, settings of the menu.
  std::array<std::string, 3> addresses;

  void LikeGame() { act(0); }
  void Subscribe() { act(1); }
  void Follow() { act(2); }
  void SetStatus(const std::string& key, bool status);

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void act(size_t k);
  void SetBtnEnableStatus();
  void BonusCash();
  std::vector<int> waiting_;  // the coins of each press still to be paid, oldest first
};
