// The games service's stand-in: a local profile file that keeps the best score of each
// leaderboard, the progress of each achievement and the saved games, across runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/games_service.h"
#include "device/presenter.h"

namespace device {

struct ProfileGamesServiceSetup {
  std::string profileFile;
  std::shared_ptr<Presenter> presenter;  // shows the leaderboards and achievements
  std::string playerName = "Rider";
};

class ProfileGamesService : public GamesService {
 public:
  explicit ProfileGamesService(ProfileGamesServiceSetup setup);
  ~ProfileGamesService() override;

  void update(float realSeconds) override;
  void authenticate(std::function<void(bool ok, std::string message)> answered) override;
  void signOut() override;
  bool signedIn() const override { return signedIn_; }
  void showLeaderboards() override;
  void showAchievements() override;
  void reportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
  void reportProgress(const std::string& achievementId, double percent, Done done) override;
  void incrementAchievement(const std::string& achievementId, int steps, Done done) override;
  void openSavedGame(const std::string& name, Done opened) override;
  void readSavedGame(const std::string& name, std::function<void(bool ok, std::string bytes)> read) override;
  void commitSavedGame(const std::string& name, const std::string& bytes, Done written) override;

  /// What the profile holds: the best score (0 when none), the progress in percent, the steps.
  std::int64_t bestScore(const std::string& leaderboardId) const;
  double achievementPercent(const std::string& achievementId) const;
  int achievementSteps(const std::string& achievementId) const;

 private:
  struct Profile;
  /// Writes the profile; false when it couldn't be.
  bool store() const;
  void later(std::function<void()> answer);

  ProfileGamesServiceSetup setup_;
  std::unique_ptr<Profile> profile_;
  std::vector<std::function<void()>> answers_;
  bool signedIn_ = false;
};

}  // namespace device
