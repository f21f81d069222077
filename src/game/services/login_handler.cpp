// Logging in, and the social network's answers relayed to the login's own events.
#include "game/services/login_handler.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_words.h"
#include "game/services/social_network_handler.h"

// A guest login is answered on the spot, while a Facebook login is handed to the social handler,
// whose events come back through the relays here as long as this component is enabled. A relayed
// success stores which network it was before it is announced. That stored key, not loginType, is
// what the later questions about the login and the sign-out go by.
void LoginHandler::onEnable() {
  FacebookHandler_Pellam::FacebookAuthenticated.subscribe(*this, &LoginHandler::OnFacebookAuthenticated);
  FacebookHandler_Pellam::FacebookAuthenticateFailed.subscribe(*this,
                                                               &LoginHandler::OnFacebookAuthenticationFailed);
  FacebookHandler_Pellam::FacebookLoadName.subscribe(*this, &LoginHandler::OnFacebookLoadName);
  FacebookHandler_Pellam::FacebookLoadPicture.subscribe(*this, &LoginHandler::OnFacebookLoadPicture);
  FacebookHandler_Pellam::FacebookShare.subscribe(*this, &LoginHandler::FacebookShare);
}

// Mirrors onEnable pair by pair: a relay added there needs its line here too, so that a disabled
// login stops answering.
void LoginHandler::onDisable() {
  FacebookHandler_Pellam::FacebookAuthenticated.unsubscribe(*this, &LoginHandler::OnFacebookAuthenticated);
  FacebookHandler_Pellam::FacebookAuthenticateFailed.unsubscribe(
      *this, &LoginHandler::OnFacebookAuthenticationFailed);
  FacebookHandler_Pellam::FacebookLoadName.unsubscribe(*this, &LoginHandler::OnFacebookLoadName);
  FacebookHandler_Pellam::FacebookLoadPicture.unsubscribe(*this, &LoginHandler::OnFacebookLoadPicture);
  FacebookHandler_Pellam::FacebookShare.unsubscribe(*this, &LoginHandler::FacebookShare);
}

void LoginHandler::Login(LoginType type) {
  loginType = type;
  switch (type) {
    case LoginType::GUEST:
      // All three events are raised before Login returns, so listeners must already be subscribed.
      // The stored key is neither written nor removed.
      Authenticated.raise();
      LoadName.raise("Guest");
      LoadPicture.raise(nullptr);
      break;
    case LoginType::FACEBOOK: {
      const PluginManager* hub = PluginManager::Instance.get();
      FacebookHandler_Pellam* social = FacebookHandler_Pellam::Instance.get();
      // A missing hub counts as no network; either way the player gets a toast and no event is
      // raised.
      if (!hub || !hub->isInternetAvailable)
        PluginManager::ShowToast(inPlayersLanguage("Network Not Available"));
      else if (social)
        social->Login();
      break;
    }
    case LoginType::TWITTER:
      break;
  }
}

LoginHandler::LoginType LoginHandler::getAuthenticatedType() const {
  const int stored = eng::engine().prefs().getInt(kAuthenticationType, 0);
  spdlog::info("login: the stored social login is {}", stored);
  // The stored numbers are the enum's positions, FACEBOOK 1 and TWITTER 2, so reordering LoginType
  // would misread logins already saved.
  if (stored == static_cast<int>(LoginType::FACEBOOK)) return LoginType::FACEBOOK;
  if (stored == static_cast<int>(LoginType::TWITTER)) return LoginType::TWITTER;
  return LoginType::GUEST;
}

// Goes by the key's presence, not its value.
bool LoginHandler::isAuthenticated() const { return eng::engine().prefs().hasKey(kAuthenticationType); }

void LoginHandler::SignOut() {
  // Must be read before the key is deleted below: afterwards the type would come back as GUEST and
  // the network's own sign-out would be skipped.
  if (getAuthenticatedType() == LoginType::FACEBOOK)
    if (FacebookHandler_Pellam* social = FacebookHandler_Pellam::Instance.get()) social->SignOut();
  eng::engine().prefs().deleteKey(kAuthenticationType);
  eng::engine().prefs().deleteKey(kPlayerName);
  spdlog::info("login: signed out");
}

void LoginHandler::OnFacebookAuthenticated(LoginType) {
  // Whatever network it names: only this relay answers for this one.
  eng::engine().prefs().setInt(kAuthenticationType, static_cast<int>(LoginType::FACEBOOK));
  // Raised after the key is stored, so a listener that asks isAuthenticated gets true.
  Authenticated.raise();
}

void LoginHandler::OnTwitterAuthenticated(LoginType) {
  eng::engine().prefs().setInt(kAuthenticationType, static_cast<int>(LoginType::TWITTER));
  Authenticated.raise();
}
