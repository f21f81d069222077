// The hub's entry points to the analytics fan-out, the games service and the login.
#include "game/services/games_service_handler.h"
#include "game/services/plugin_manager.h"

namespace {

constexpr double kUnlocked = 100;  // percent of an achievement's progress

}  // namespace

void PluginManager::SetReachedPage(AnalyticsHandler_Pellam::Page page) {
  AnalyticsHandler_Pellam::SetReachedPage(page);
}

void PluginManager::SetReachedPage(AnalyticsHandler_Pellam::Page page, int levelNo) {
  AnalyticsHandler_Pellam::SetReachedPage(page, levelNo);
}

// Takes the page as text; the rating pop-up reports its button taps through this overload.
void PluginManager::SetReachedPage(const std::string& page) { AnalyticsHandler_Pellam::SetReachedPage(page); }

void PluginManager::SetReachedPage(const std::string& page, int levelNo) {
  AnalyticsHandler_Pellam::SetReachedPage(page, levelNo);
}

// The type handed to SignIn tells this request from the leaderboard's and from a plain sign-in,
// which passes NONE.
void PluginManager::ShowAcheivments() {
  if (GamesServiceHandler* games = GamesServiceHandler::Instance.get())
    games->SignIn(GamesServiceHandler::SignInType::ACHEIVMENTS);
}

void PluginManager::ShowLeaderboard() {
  if (GamesServiceHandler* games = GamesServiceHandler::Instance.get())
    games->SignIn(GamesServiceHandler::SignInType::LEADERBOARD);
}

// Reports the full 100 percent in one go, so partial progress can't be recorded this way.
void PluginManager::UnlockAchievment(const std::string& id) {
  if (GamesServiceHandler* games = GamesServiceHandler::Instance.get()) games->ReportProgress(id, kUnlocked);
}

// Without a games service the score is dropped here, not kept for a later try.
void PluginManager::PushScoreToLeaderboard(const std::string& id, std::int64_t score) {
  if (GamesServiceHandler* games = GamesServiceHandler::Instance.get()) games->ReportScore(id, score);
}

// A toggle: it signs in or out depending on isSignIn at the moment of the call. Start-up code
// needs GoogleSignInOnStart instead, since this would log out a player who is already signed in.
void PluginManager::GoogleSignIn() {
  GamesServiceHandler* games = GamesServiceHandler::Instance.get();
  if (!games) return;
  if (games->isSignIn)
    games->Logout();
  else
    games->SignIn(GamesServiceHandler::SignInType::NONE);
}

void PluginManager::GoogleSignInOnStart() {
  if (GamesServiceHandler* games = GamesServiceHandler::Instance.get())
    games->SignIn(GamesServiceHandler::SignInType::NONE);
}

// This and OnSignOut raise the same signal and hand on the flag they were given. OnSignOut doesn't
// force it to false, so listeners learn the state from the value, not from which of the two ran.
void PluginManager::OnSignIn(bool isSignIn) { signedInChanged.raise(isSignIn); }

void PluginManager::OnSignOut(bool isSignIn) { signedInChanged.raise(isSignIn); }

void PluginManager::Login(LoginHandler::LoginType loginType) {
  if (LoginHandler* login = LoginHandler::Instance.get()) login->Login(loginType);
}
