// LoginSceneCalls: the login page. The player accepts the privacy policy and the user agreement,
// picks a language, logs in as a guest or with the social login, or goes back to the menu.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/services/back_stack.h"

namespace eng::ui {
class Toggle;
}
class LanguageSelection;

class LoginSceneCalls : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Loading;  // shown while the next scene loads
  eng::Ref<eng::ui::Toggle> privacyPolicyCheckbox, userAgreementCheckbox;
  eng::Ref<::LanguageSelection> LanguageSelection;  // the language board, on a page of its own
  eng::Ref<eng::Object> friendsPage;

  /// Each logs in only once both agreements are accepted.
  void Guest();
  void Facebook();
  void Twitter();
  /// False, with a toast that names the first agreement still to accept.
  bool CheckAgreements();

  /// The agreements' pages, at the addresses of the settings, in the system's browser.
  void PrivacyPolicy();
  void UserAgreements();
  void OnLanguageSelectionClick();
  /// A button of the language board: the language of column `column`, shown at once.
  void ChooseLanguage(int column);
  void OpenFriends();
  /// The games service's own screens, after its sign-in.
  void Leaderboards();
  void Achievements();
  void BackToMenu();

  void OnAuthenticated();
  void OnAuthentionFailed();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static void openAddress(const std::string& address);
  static void loadNextScene();
  BackEntry backEntry_;
};
