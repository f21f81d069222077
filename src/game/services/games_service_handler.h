// GamesServiceHandler: the game's link to the games service: sign-in, its leaderboard and
// achievements screens, scores and progress, and the cloud copy of the services' record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/callback.h"

namespace device {
class GamesService;
}

class GamesServiceHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<GamesServiceHandler> Instance;
  /// The one cloud save: the services' record as JSON text in ASCII.
  static constexpr const char* kCloudSave = "GameName";

  /// What opens once a sign-in has succeeded.
  enum class SignInType { LEADERBOARD, ACHEIVMENTS, CLOUD_DATA, NONE };

  bool isInitialized = false;  // the cloud-save step has ended once, whatever its outcome
  SignInType signInType = SignInType::NONE;
  bool isSignIn = false;  // the last authentication's answer, until Logout

  /// What the hub hands the link as it adds it: whether the game counts as online, a toast over
  /// the game, and where the sign-in's answer and a sign-out go.
  std::function<bool()> hubOnline;
  eng::Callback<std::string> toast;
  eng::Callback<bool> signInAnswered, signedOut;

  void Initialize(SignInType type) { SignIn(type); }
  /// Online: authenticates again (also when signed in) and opens what `type` names; offline, a
  /// toast says so unless `type` is NONE.
  void SignIn(SignInType type);
  void OnAuthenticated(bool isSuccess, const std::string& message);
  /// Opens, reads and merges the cloud save `filename`; the game's next scene loads at the end.
  void OpenSavedGames(const std::string& filename);

  // Reports, only while online; their answers change nothing.
  void ReportScore(const std::string& leaderboardID, std::int64_t score);
  void ReportProgress(const std::string& achievmentID, double progress);  // percent; 100 unlocks
  void IncrementAchievement(const std::string& achievmentID, int steps);

  void Logout();

 protected:
  void onCreate() override { Instance = this; }

 private:
  static device::GamesService* service();
  bool online() const { return hubOnline && hubOnline(); }
  void OnSavedGameOpened(bool ok);
  void OnSavedGameDataRead(bool ok, const std::string& data);
  void writeToCloud();
  void endCloudStep();

  std::string game_;  // the opened cloud save, for the write-back
};
