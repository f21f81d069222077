// The games service: sign-in, leaderboards, achievements and one saved game per name. Every
// answer comes later, on the main thread, to the function that asked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace device {

using Done = std::function<void(bool ok)>;

class GamesService {
 public:
  virtual ~GamesService() = default;

  /// Calls the answers that are due; once a frame on the main thread.
  virtual void update(float realSeconds) = 0;

  virtual void authenticate(std::function<void(bool ok, std::string message)> answered) = 0;
  virtual void signOut() = 0;
  virtual bool signedIn() const = 0;
  /// The service's own screens.
  virtual void showLeaderboards() = 0;
  virtual void showAchievements() = 0;

  virtual void reportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
  /// Progress in percent; 100 unlocks it.
  virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
  virtual void incrementAchievement(const std::string& achievementId, int steps, Done done) = 0;

  virtual void openSavedGame(const std::string& name, Done opened) = 0;
  /// The saved game's bytes; empty when nothing was saved under that name.
  virtual void readSavedGame(const std::string& name,
                             std::function<void(bool ok, std::string bytes)> read) = 0;
  virtual void commitSavedGame(const std::string& name, const std::string& bytes, Done written) = 0;
};

}  // namespace device
