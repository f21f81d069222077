// Sign-in, the service's screens and reports, and the merge of the local record with its cloud
// copy, in which the local file wins whenever there is one.
#include "game/services/games_service_handler.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "device/devices.h"
#include "engine/frame/engine.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/service_settings.h"
#include "game/services/service_words.h"

namespace {

/// The record's JSON with every character past ASCII escaped, as the cloud save holds it.
std::string asciiJson(const GameData& data) {
  return nlohmann::json::parse(gameDataJson(data)).dump(-1, ' ', true);
}

}  // namespace

// Null when there are no devices or no games service, so the result is tested before each use.
device::GamesService* GamesServiceHandler::service() {
  device::Devices* d = device::Devices::Instance.get();
  return d ? d->gamesService.get() : nullptr;
}

void GamesServiceHandler::SignIn(SignInType type) {
  if (!online()) {
    // Offline, the attempt ends here: signInType keeps its value and OnAuthenticated isn't called.
    // A NONE sign-in also stays silent.
    if (type != SignInType::NONE) toast(object(), inPlayersLanguage("Internet Not Available"));
    return;
  }
  // Stored before the request because OnAuthenticated picks the next step from it.
  signInType = type;
  device::GamesService* games = service();
  if (!games) return OnAuthenticated(false, "no games service on this device");
  eng::Ref<GamesServiceHandler> self = this;
  games->authenticate([self](bool ok, std::string message) {
    if (GamesServiceHandler* handler = self.get()) handler->OnAuthenticated(ok, message);
  });
}

void GamesServiceHandler::OnAuthenticated(bool isSuccess, const std::string& message) {
  isSignIn = isSuccess;
  // Raised before the failure return, so listeners hear of both outcomes.
  signInAnswered(object(), isSuccess);
  spdlog::info("games service: authentication {}: {}", isSuccess ? "succeeded" : "failed", message);
  if (!isSuccess) return;
  device::GamesService* games = service();
  switch (signInType) {
    case SignInType::LEADERBOARD:
      if (games) games->showLeaderboards();
      break;
    case SignInType::ACHEIVMENTS:
      if (games) games->showAchievements();
      break;
    case SignInType::CLOUD_DATA:
      OpenSavedGames(kCloudSave);
      break;
    case SignInType::NONE:
      break;
  }
}

// Starts the cloud step, which goes on through OnSavedGameOpened and OnSavedGameDataRead. A
// failure on the way jumps to endCloudStep, so the next scene loads even without the cloud.
void GamesServiceHandler::OpenSavedGames(const std::string& filename) {
  device::GamesService* games = service();
  if (!games) return endCloudStep();
  // Kept because the later read and commit name the same save.
  game_ = filename;
  eng::Ref<GamesServiceHandler> self = this;
  games->openSavedGame(filename, [self](bool ok) {
    if (GamesServiceHandler* handler = self.get()) handler->OnSavedGameOpened(ok);
  });
}

void GamesServiceHandler::OnSavedGameOpened(bool ok) {
  device::GamesService* games = service();
  if (!ok || !games) return endCloudStep();
  eng::Ref<GamesServiceHandler> self = this;
  games->readSavedGame(game_, [self](bool read, std::string bytes) {
    if (GamesServiceHandler* handler = self.get()) handler->OnSavedGameDataRead(read, bytes);
  });
}

void GamesServiceHandler::OnSavedGameDataRead(bool ok, const std::string& cloud) {
  GameDataHandler* records = GameDataHandler::Instance.get();
  if (!ok || !records) return endCloudStep();
  const std::string& path = GameConstants_Pellam::LocalGameDataPath;
  // Read from the file, not from the record in memory, and already "" if the file holds no valid
  // record.
  const std::string local = records->getLocalGameData(path);
  // A text that holds no record counts as none, so a damaged copy never overwrites a good one.
  const auto fromLocal = local.empty() ? std::nullopt : gameDataFromJson(local);
  const auto fromCloud = cloud.empty() ? std::nullopt : gameDataFromJson(cloud);
  if (!fromLocal && !fromCloud) {
    spdlog::info("games service: no record here or in the cloud; a new one for both");
    // The record must exist before SetLocalData, which writes nothing without one, and before it
    // is dereferenced as the argument.
    records->InitGameData();
    records->SetLocalData(path, *records->GameData);
    writeToCloud();
  } else if (fromLocal) {
    spdlog::info("games service: the local record goes to the cloud: {}", local);
    if (fromCloud) spdlog::info("games service: the cloud's record is replaced: {}", cloud);
    // There is no comparison of age or content: any readable local record replaces the cloud's.
    records->GameData = fromLocal;
    // Goes before writeToCloud, so that a null reservedText5 has become "" in the copy sent up.
    records->CheckInItSave();
    writeToCloud();
  } else {
    spdlog::info("games service: the cloud's record comes here: {}", cloud);
    records->GameData = fromCloud;
    // Saves the cloud's record to the local file; nothing is sent back.
    records->CheckInItSave();
  }
  endCloudStep();
}

void GamesServiceHandler::writeToCloud() {
  device::GamesService* games = service();
  const GameDataHandler* records = GameDataHandler::Instance.get();
  if (!games || !records || !records->GameData) return;
  // Sent without a callback: the result isn't awaited, and the caller goes on to endCloudStep.
  games->commitSavedGame(game_, asciiJson(*records->GameData), {});
}

void GamesServiceHandler::endCloudStep() {
  // Set after failures too, so it says that the cloud step is over, not that a record was merged.
  isInitialized = true;
  eng::engine().loadScene(ServiceSettings::active.NextScene);
}

void GamesServiceHandler::ReportScore(const std::string& leaderboardID, std::int64_t score) {
  // Without a service or a connection the score is dropped, not kept for later; the two
  // achievement reports below do the same.
  if (device::GamesService* games = service(); games && online())
    games->reportScore(leaderboardID, score, {});
}

void GamesServiceHandler::ReportProgress(const std::string& achievmentID, double progress) {
  if (device::GamesService* games = service(); games && online())
    games->reportProgress(achievmentID, progress, {});
}

void GamesServiceHandler::IncrementAchievement(const std::string& achievmentID, int steps) {
  if (device::GamesService* games = service(); games && online())
    games->incrementAchievement(achievmentID, steps, {});
}

void GamesServiceHandler::Logout() {
  if (device::GamesService* games = service()) games->signOut();
  // Cleared even when there is no service to sign out of.
  isSignIn = false;
  signedOut(object(), false);
}
