// The local profile: one JSON file, replaced whole on every change.
#include "device/profile_games_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "device/stored_file.h"

namespace device {
namespace {

// Keeps scores, achievements and saved games in one JSON tree in memory, loaded once by the
// constructor. Changes reach the tree at once, so the readers see them immediately, while the
// caller's answer waits in a queue until update(). Where a change is stored, the answer carries
// the result of that write, made before the answer was queued. Signing in sets a flag that the
// other operations don't consult.
constexpr double kUnlocked = 100;  // percent
constexpr const char* kSignedIn = "signed in to the local profile";

}  // namespace

struct ProfileGamesService::Profile {
  // Indexing a missing id creates a null entry, on which value() would throw, so it is made an
  // object first. The reference points into the tree: writing through it changes the profile.
  nlohmann::json& achievement(const std::string& id) {
    auto& a = json["achievements"][id];
    if (!a.is_object()) a = nlohmann::json::object();
    return a;
  }
  nlohmann::json json = {{"player", ""},
                         {"leaderboards", nlohmann::json::object()},
                         {"achievements", nlohmann::json::object()},
                         {"savedGames", nlohmann::json::object()}};
};

ProfileGamesService::ProfileGamesService(ProfileGamesServiceSetup setup)
    : setup_(std::move(setup)), profile_(std::make_unique<Profile>()) {
  // The name from the setup holds unless the file has one of its own.
  profile_->json["player"] = setup_.playerName;
  const auto text = readWhole(setup_.profileFile);
  if (!text) return;
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    // Never write over a profile that can't be read: it is set aside, and a new one begun.
    const std::string aside = setup_.profileFile + ".unreadable";
    replaceWhole(aside, *text);
    spdlog::warn("{} can't be read; it was kept as {}", setup_.profileFile, aside);
    return;
  }
  // A part that is missing or not an object keeps its empty default, which the later lookups rely
  // on.
  for (const char* part : {"leaderboards", "achievements", "savedGames"})
    if (parsed.contains(part) && parsed[part].is_object()) profile_->json[part] = parsed[part];
  if (parsed.contains("player") && parsed["player"].is_string()) profile_->json["player"] = parsed["player"];
}

ProfileGamesService::~ProfileGamesService() = default;

void ProfileGamesService::update(float) {
  // Taken out first, so an answer that makes another request adds to a fresh queue and is answered
  // on the next update.
  auto due = std::move(answers_);
  answers_.clear();
  for (auto& answer : due) answer();
}

void ProfileGamesService::later(std::function<void()> answer) {
  if (answer) answers_.push_back(std::move(answer));
}

void ProfileGamesService::authenticate(std::function<void(bool ok, std::string message)> answered) {
  signedIn_ = true;
  if (answered) later([answered] { answered(true, kSignedIn); });
}

void ProfileGamesService::signOut() { signedIn_ = false; }

void ProfileGamesService::showLeaderboards() {
  BoardSpec board{.title = "Leaderboards", .empty = "No scores yet"};
  for (const auto& [id, best] : profile_->json["leaderboards"].items())
    board.rows.push_back({.name = id, .value = std::to_string(best.get<std::int64_t>()), .done = true});
  if (setup_.presenter) setup_.presenter->showBoard(board);
}

void ProfileGamesService::showAchievements() {
  BoardSpec board{.title = "Achievements", .empty = "None unlocked yet"};
  for (const auto& [id, a] : profile_->json["achievements"].items()) {
    const double percent = a.value("percent", 0.0);
    const bool unlocked = percent >= kUnlocked;
    // The percentage is cut, not rounded: 99.6 shows as "99%", so "100%" never appears on a locked
    // row.
    board.rows.push_back({.name = id,
                          .value = unlocked ? "unlocked" : std::to_string(static_cast<int>(percent)) + "%",
                          .done = unlocked});
  }
  if (setup_.presenter) setup_.presenter->showBoard(board);
}

void ProfileGamesService::reportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
  auto& boards = profile_->json["leaderboards"];
  // With a best of 500, a score of 400 or 500 changes nothing and answers true without a write;
  // 600 replaces it. A first score counts even when it is zero or negative.
  const bool better = !boards.contains(leaderboardId) || boards[leaderboardId].get<std::int64_t>() < score;
  if (better) boards[leaderboardId] = score;
  const bool ok = !better || store();
  if (done) later([done, ok] { done(ok); });
}

void ProfileGamesService::reportProgress(const std::string& achievementId, double percent, Done done) {
  // With 40 held, a report of 25 leaves 40 and one of 150 gives 100.
  auto& a = profile_->achievement(achievementId);
  // Progress only ever climbs, as on a real service; an unlocked achievement stays so.
  a["percent"] = std::clamp(std::max(a.value("percent", 0.0), percent), 0.0, kUnlocked);
  const bool ok = store();
  if (done) later([done, ok] { done(ok); });
}

void ProfileGamesService::incrementAchievement(const std::string& achievementId, int steps, Done done) {
  auto& a = profile_->achievement(achievementId);
  // Negative steps count as 0. Steps are kept apart from the percentage, which stays as it was.
  a["steps"] = a.value("steps", 0) + std::max(0, steps);
  const bool ok = store();
  if (done) later([done, ok] { done(ok); });
}

void ProfileGamesService::openSavedGame(const std::string& name, Done opened) {
  auto& saves = profile_->json["savedGames"];
  // The empty entry is made in memory only and reaches the file with the next store().
  if (!saves.contains(name)) saves[name] = "";
  if (opened) later([opened] { opened(true); });
}

void ProfileGamesService::readSavedGame(const std::string& name,
                                        std::function<void(bool ok, std::string bytes)> read) {
  const auto& saves = profile_->json["savedGames"];
  // A name never saved reads as empty bytes, still with ok true.
  std::string bytes = saves.contains(name) ? saves[name].get<std::string>() : "";
  if (read) later([read, bytes = std::move(bytes)] { read(true, bytes); });
}

void ProfileGamesService::commitSavedGame(const std::string& name, const std::string& bytes, Done written) {
  profile_->json["savedGames"][name] = bytes;
  // The new bytes are already in the tree, so a read returns them even if this write fails.
  const bool ok = store();
  if (written) later([written, ok] { written(ok); });
}

std::int64_t ProfileGamesService::bestScore(const std::string& leaderboardId) const {
  // at() is needed on a const tree, where [] must not be used with a missing key.
  return profile_->json.at("leaderboards").value(leaderboardId, std::int64_t{0});
}

double ProfileGamesService::achievementPercent(const std::string& achievementId) const {
  const auto& all = profile_->json.at("achievements");
  return all.contains(achievementId) ? all.at(achievementId).value("percent", 0.0) : 0.0;
}

int ProfileGamesService::achievementSteps(const std::string& achievementId) const {
  const auto& all = profile_->json.at("achievements");
  return all.contains(achievementId) ? all.at(achievementId).value("steps", 0) : 0;
}

bool ProfileGamesService::store() const {
  // Without a file the profile lives in memory only, and that counts as success.
  if (setup_.profileFile.empty()) return true;
  if (replaceWhole(setup_.profileFile, profile_->json.dump(2))) return true;
  spdlog::warn("the games profile couldn't be written to {}", setup_.profileFile);
  return false;
}

}  // namespace device
