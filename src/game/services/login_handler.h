// LoginHandler: the three ways to log in (guest, and two social networks), the memory of which
// social login last succeeded, and the events through which every login answers.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace eng {
class Texture;
}

class LoginHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<LoginHandler> Instance;

  enum class LoginType { GUEST, FACEBOOK, TWITTER };
  /// Preference keys: the social login that last succeeded (absent after a guest login or a
  /// sign-out), and a name that only a sign-out touches.
  static constexpr const char* kAuthenticationType = "login_page_authetication_type";
  static constexpr const char* kPlayerName = "player_name";

  LoginType loginType = LoginType::GUEST;  // the last one asked for

  static inline eng::Event<> Authenticated;                             // a login succeeded
  static inline eng::Event<> AuthenticateFailed;                        // a social login failed
  static inline eng::Event<> Share;                                     // a social share finished
  static inline eng::Event<std::shared_ptr<eng::Texture>> LoadPicture;  // none for a guest
  static inline eng::Event<std::string> LoadName;

  /// A guest is in at once; a social login needs the network and answers through the events.
  void Login(LoginType type);
  /// The stored social login; GUEST when none (or an unknown number) is stored.
  LoginType getAuthenticatedType() const;
  bool isAuthenticated() const;
  /// Forgets the social login, and signs out of the network it was.
  void SignOut();

  // The social networks' answers, relayed to the events above.
  void OnFacebookAuthenticated(LoginType type);
  void OnFacebookAuthenticationFailed() { AuthenticateFailed.raise(); }
  void OnFacebookLoadName(std::string name) { LoadName.raise(std::move(name)); }
  void OnFacebookLoadPicture(std::shared_ptr<eng::Texture> image) { LoadPicture.raise(std::move(image)); }
  void FacebookShare() { Share.raise(); }
  void OnTwitterAuthenticated(LoginType type);
  void OnTwitterAuthenticationFailed() { AuthenticateFailed.raise(); }
  void OnTwitterLoadName(std::string name) { LoadName.raise(std::move(name)); }
  void OnTwitterLoadPicture(std::shared_ptr<eng::Texture> image) { LoadPicture.raise(std::move(image)); }
  void twitterShare() { Share.raise(); }

 protected:
  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onDisable() override;
};
