// FacebookHandler_Pellam: the social network's login, whose answers come as events. On this
// machine its stand-in is the games service's local profile, so nothing leaves the machine.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "game/services/login_handler.h"

class FacebookHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<FacebookHandler_Pellam> Instance;

  static inline eng::Event<LoginHandler::LoginType> FacebookAuthenticated;
  static inline eng::Event<> FacebookAuthenticateFailed;
  static inline eng::Event<> FacebookShare;
  static inline eng::Event<std::shared_ptr<eng::Texture>> FacebookLoadPicture;
  static inline eng::Event<std::string> FacebookLoadName;

  /// Signs in to the profile; answers later with FacebookAuthenticated or
  /// FacebookAuthenticateFailed.
  void Login();
  void SignOut();

 protected:
  void onCreate() override { Instance = this; }
};
