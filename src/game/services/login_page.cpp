// The login page's buttons and its answers to the login.
#include "game/services/login_page.h"

#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/ui/toggle.h"
#include "game/localisation/service_language.h"
#include "game/names/scene_names.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/friends_page.h"
#include "game/services/language_selection.h"
#include "game/services/login_handler.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_links.h"
#include "game/services/service_settings.h"
#include "game/services/service_words.h"

// Connects the login page's buttons to the login, the device's companion and the scene loader. A
// login button passes through CheckAgreements first and then hands its kind to LoginHandler; the
// answer comes back through the two events subscribed here, and success and failure alike load the
// next scene from the settings. The subscriptions and the back entry last as long as the page is
// enabled, so opening the friends page, which switches this one off, also stops it from reacting
// to a login made there.
void LoginSceneCalls::onEnable() {
  LoginHandler::Authenticated.subscribe(*this, &LoginSceneCalls::OnAuthenticated);
  LoginHandler::AuthenticateFailed.subscribe(*this, &LoginSceneCalls::OnAuthentionFailed);
  // With nothing opened over it, the back key leads back to the menu.
  backEntry_.open([this] { BackToMenu(); });
}

void LoginSceneCalls::onDisable() {
  // Each subscription of onEnable ends here with the same receiver and method; an event added
  // there needs its line here too.
  LoginHandler::Authenticated.unsubscribe(*this, &LoginSceneCalls::OnAuthenticated);
  LoginHandler::AuthenticateFailed.unsubscribe(*this, &LoginSceneCalls::OnAuthentionFailed);
  backEntry_.close();
}

bool LoginSceneCalls::CheckAgreements() {
  // An unassigned checkbox counts as not accepted. The privacy policy is tested first, so with
  // both unticked only its toast appears, and the user agreement's follows on a later press.
  if (!privacyPolicyCheckbox || !privacyPolicyCheckbox->isOn()) {
    PluginManager::ShowToast(inPlayersLanguage("Please Agree Privacy Policy"));
    return false;
  }
  if (!userAgreementCheckbox || !userAgreementCheckbox->isOn()) {
    PluginManager::ShowToast(inPlayersLanguage("Please Agree User Agreement"));
    return false;
  }
  return true;
}

void LoginSceneCalls::Guest() {
  // The agreements are checked before the handler, so the toast appears even when there is no
  // LoginHandler.
  if (CheckAgreements() && LoginHandler::Instance)
    LoginHandler::Instance->Login(LoginHandler::LoginType::GUEST);
}

void LoginSceneCalls::Facebook() {
  if (CheckAgreements() && LoginHandler::Instance)
    LoginHandler::Instance->Login(LoginHandler::LoginType::FACEBOOK);
}

void LoginSceneCalls::Twitter() {
  if (CheckAgreements() && LoginHandler::Instance)
    LoginHandler::Instance->Login(LoginHandler::LoginType::TWITTER);
}

void LoginSceneCalls::openAddress(const std::string& address) {
  // Only a web page: a setting never opens a file or a program on the machine. Without one the
  // companion says that no address is set.
  device::Devices* d = device::Devices::Instance.get();
  if (!d || !d->companion) return;
  d->companion->openLink(isWebAddress(address) ? address : std::string());
}

void LoginSceneCalls::PrivacyPolicy() { openAddress(ServiceSettings::active.PrivacyPolicyURL); }

void LoginSceneCalls::UserAgreements() { openAddress(ServiceSettings::active.UserAgreementURL); }

void LoginSceneCalls::OnLanguageSelectionClick() {
  // The leading :: names the class, because inside this class the member of the same name hides
  // it.
  if (::LanguageSelection* board = LanguageSelection.get()) board->object().setActive(true);
}

void LoginSceneCalls::ChooseLanguage(int column) {
  // With 5 languages the columns 0 to 4 pass; a button set to 5 or -1 changes nothing.
  if (column < 0 || column >= Localization::TextReader::numberOfLanguages) return;
  LanguageHandler::setCurrentLanguageIndex(column);
  LanguageHandler::UpdateLanguageText();
  // The board is told last, once the index and the texts have changed; a missing board doesn't
  // stop the change of language.
  if (::LanguageSelection* board = LanguageSelection.get()) board->OnLanguageSelect(column);
}

void LoginSceneCalls::OpenFriends() {
  eng::Object* page = friendsPage.get();
  // Leaving before anything is switched off keeps the login page on screen when there is no
  // friends page.
  if (!page) return;
  // The login page steps aside, so that a login on the friends page doesn't leave the scene.
  if (auto* friends = page->get<FacebookRequestFriendsHandler>()) friends->openedFrom = &object();
  page->setActive(true);
  object().setActive(false);
}

void LoginSceneCalls::Leaderboards() { PluginManager::ShowLeaderboard(); }

void LoginSceneCalls::Achievements() { PluginManager::ShowAcheivments(); }

void LoginSceneCalls::BackToMenu() { eng::engine().loadScene(names::kSceneMainMenu); }

void LoginSceneCalls::loadNextScene() { eng::engine().loadScene(ServiceSettings::active.NextScene); }

void LoginSceneCalls::OnAuthenticated() {
  if (eng::Object* loading = Loading.get()) loading->setActive(true);
  loadNextScene();
}

void LoginSceneCalls::OnAuthentionFailed() {
  PluginManager::ShowToast(inPlayersLanguage("Authentication Failed"));
  loadNextScene();
}
