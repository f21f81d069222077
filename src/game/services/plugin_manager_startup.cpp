// The hub's start-up: the probe decides online or offline, the server's time and the two
// configuration documents come in, the version is checked, the house ad has its turn, the install
// is counted, and "BaseScene" takes over. No step waits on a service that fails.
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/store/preferences.h"
#include "game/names/scene_names.h"
#include "game/services/application.h"
#include "game/services/connectivity_probe.h"
#include "game/services/downloaded_picture.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/house_ad.h"
#include "game/services/install_ping.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"

namespace {

constexpr const char* kTimePath = "/time.php";

/// A fetch that the hub's routines wait on; the answer holds it weakly, so it dies with them.
template <class Fetched>
std::shared_ptr<eng::HttpRequest> fetchInto(const std::string& url, std::shared_ptr<Fetched>& into) {
  // The record must exist before the request starts, because the callback keeps a weak pointer to
  // it. Once into is reset or replaced, a late answer finds nothing and is dropped.
  into = std::make_shared<Fetched>();
  return ServiceFetch::get(url, [weak = std::weak_ptr(into)](const eng::HttpReply& reply) {
    if (auto f = weak.lock()) *f = {.done = true, .reply = reply};
  });
}

/// The picture a reply delivered, or none when it is no picture or absurdly large.
std::shared_ptr<eng::Texture> pictureOf(const eng::HttpReply& reply) {
  // A failed request gives none without a warning here; a reply that arrives but won't decode is
  // logged with the decoder's reason.
  if (!reply.ok) return nullptr;
  std::string error;
  eng::Image image = eng::decodePicture(reply.body, PictureLimits{}.maxSide, error);
  if (image.empty()) {
    spdlog::warn("the exit-game picture is missing: {}", error);
    return nullptr;
  }
  return std::make_shared<eng::Texture>(std::move(image));
}

}  // namespace

// Without a probe the start-up goes on as offline instead of waiting for an answer that can't
// come.
void PluginManager::onStart() {
  if (InternetHandler* probe = InternetHandler::Instance.get())
    run(probe->CheckInternetConnection([this](bool connected) { probed(connected); }));
  else
    probed(false);
}

void PluginManager::probed(bool connected) {
  // Set first, because HitServer and the configuration request both read it to choose between
  // online and offline.
  isInternetAvailable = connected;
  // Started, not awaited: the configuration is requested meanwhile, so later steps can't count on
  // currentDateTime holding the server's answer yet.
  run(HitServer());
  if (!connected)
    if (GameDataHandler* state = GameDataHandler::Instance.get()) state->NoInternetLoadGameData();
  RequestingServerData();
}

void PluginManager::RequestingServerData() {
  if (ServerDataHandler* config = ServerDataHandler::Instance.get())
    run(config->LoadServerData(isInternetAvailable, [this] { OnServerDataLoaded(); }));
}

void PluginManager::OnServerDataLoaded() {
  spdlog::info("the configuration is in");
  // The flag is cleared before the request goes out, so an early wish is carried out once, and a
  // flag set again during the call survives.
  if (std::exchange(rewardedAskedEarly_, false)) RequestRewardedVideoAd();
  run(loadExitGameTexture());
  CheckGameUpdatedVersion();
}

void PluginManager::StartupInitializeTasks() { CheckGameUpdatedVersion(); }

void PluginManager::CheckGameUpdatedVersion() {
  const BaseData* data = baseData();
  // The version texts are compared for equality, not order, so "1.2" and "1.20" count as
  // different. An empty armv7 turns the check off. The bridge is part of the test because without
  // it no dialog would appear, and no answer would come to carry the start-up on.
  const bool newer = isInternetAvailable && data && !data->version.armv7.empty() &&
                     PellamLibHandler_Pellam::Instance && data->version.armv7 != Application::kVersion;
  if (newer)
    ShowUpdateVersionDailog();
  else
    ContinueToGame();
}

// The start-up pauses here: it is OnUpdateVersionCancel, not this method, that calls
// ContinueToGame.
void PluginManager::ShowUpdateVersionDailog() {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
    bridge->ShowAlertDialog("Please Update The Game To Latest Version!!!", "Update", "Cancel",
                            NativeDialogType::UPDATEPOPUP);
}

void PluginManager::OnUpdateVersionCancel() { ContinueToGame(); }

void PluginManager::ContinueToGame() {
  const BaseData* data = baseData();
  PellamAdHandler_Pellam* houseAd = PellamAdHandler_Pellam::Instance.get();
  // Only the first entry decides: {PELLAM, ADMOB} starts the house ad, while {ADMOB, PELLAM} goes
  // straight to the next scene. The empty test has to come before front(), which is undefined on
  // an empty vector.
  if (isInternetAvailable && data && !data->MenuAds.empty() && data->MenuAds.front() == ADS::PELLAM &&
      houseAd)
    run(houseAd->Initialize());
  else
    LoadNextScene();
}

// The way back from the house ad: ContinueToGame doesn't load the next scene itself once it has
// started the ad.
void PluginManager::OnPellamAdLoaded() { LoadNextScene(); }

void PluginManager::OnAdmobInitialized() { LoadNextScene(); }

void PluginManager::LoadNextScene() {
  // An unset hook counts as no connection, and then the install isn't counted. The probe's
  // isInternetAvailable plays no part in this choice.
  if (networkConnected && networkConnected()) OnDataLoaded();
  if (leadsToBaseScene) eng::engine().loadScene(names::kSceneBase);
}

void PluginManager::OnDataLoaded() {
  if (TrackInstallsHandler* ping = TrackInstallsHandler::Instance.get()) run(ping->Initialize());
}

eng::Routine PluginManager::HitServer() {
  const std::string& server = ServiceSettings::active.TimeServer;
  // Offline, or with no time server configured, the device's clock is taken and no request is
  // made.
  if (!isInternetAvailable || server.empty()) {
    currentDateTime = deviceLocalTime();
    co_return;
  }
  serverTimeRequest_ = fetchInto(server + kTimePath, serverTime_);
  // The test dereferences serverTime_, so the record has to stay set until the wait is over.
  co_await eng::waitUntil([this] { return serverTime_->done; });
  // A failed reply and an unreadable time both end as nullopt, so one fallback covers both.
  const std::optional<LocalDateTime> told =
      serverTime_->reply.ok ? parseServerTime(serverTime_->reply.text()) : std::nullopt;
  if (!told) spdlog::warn("the server's time is unknown, so the device's clock counts");
  currentDateTime = told.value_or(deviceLocalTime());
  serverTimeRequest_.reset();
  serverTime_.reset();
}

eng::Routine PluginManager::loadExitGameTexture() {
  const BaseData* data = baseData();
  exitPictureRequest_ = fetchInto(data ? data->ExitGame.gameLink : std::string(), exitPicture_);
  co_await eng::waitUntil([this] { return exitPicture_->done; });
  // A failed picture stores none, which also drops one loaded earlier.
  gameExitTexture = pictureOf(exitPicture_->reply);
  exitPictureRequest_.reset();
  exitPicture_.reset();
}

LocalDateTime PluginManager::CurrentDateTime() const {
  const auto sinceStart = std::chrono::duration<double>(eng::engine().time().realtime());
  return currentDateTime + std::chrono::duration_cast<std::chrono::seconds>(sinceStart);
}

std::optional<LocalDateTime> PluginManager::StringToDateTime(std::string_view text) {
  return parseServerTime(text);
}

// The key's presence is the answer, whatever value it holds. shouldOfferRating goes by
// GameData->isRated instead.
bool PluginManager::IsRated() { return eng::engine().prefs().hasKey(GameConstants_Pellam::RATED); }

void PluginManager::CreateDefaultServerJSON() {
  const auto [common, base] = exampleDocuments();
  // The documents go in as arguments, not as the format string, where their braces would be taken
  // for placeholders.
  spdlog::info("CommonData: {}", common);
  spdlog::info("BaseData: {}", base);
}

// The key names have to match those that readCommonData and readBaseData look up: a misspelt key
// isn't refused there but ignored.
std::pair<std::string, std::string> PluginManager::exampleDocuments() {
  using nlohmann::json;
  // The JSON library turns a braced list into an object only when each element is a pair that
  // starts with a text. These three plain texts thus become an array, while the lists of {key,
  // value} pairs below become objects.
  const json games = {"com.pellam.hillclimb", "com.pellam.trucktrials", "com.pellam.cliffjump"};
  const std::string host = "https://storage.pellam.example/";
  const json common = {
      {"MenuAd",
       {{"excludeMenuAds", games},
        {"PellamAd",
         {{"Landscape_Link", host + "menuad.jpg"},
          {"Portrait_Link", host + "menuad.jpg"},
          {"PackageName", games[0]}}}}},
      {"ExitPage", {{"Landscape_Link", host + "exit.html"}, {"Portrait_Link", host + "exit.html"}}},
      {"MoreGames", "com.pellam.games"},
      {"MiniMoreGames",
       {{"isEnabled", false},
        {"folderLocation", host + "minimoregames/"},
        {"miniGamesPkg", games},
        {"version", 0}}}};
  // Enumerators are written as their numbers, so this becomes [3, 1, 2], the form the document
  // reader expects.
  const json networks = {ADS::VUNGLE, ADS::ENGINEADS, ADS::ADMOB};
  const json base = {
      {"InterstitialAdsShowingType", ADSHOWINGTYPE::ROTATIONAL},
      {"RewardedAdsShowingType", ADSHOWINGTYPE::ROTATIONAL},
      {"BackupRotationalInterstitialAdsCount", 0},
      {"BackupRotationalRewardedAdsCount", 0},
      {"MenuAds", {ADS::ADMOB, ADS::PELLAM}},
      {"VideoAds", networks},
      {"RewardVideoAds", networks},
      {"InterstitialAds", networks},
      {"Promo", {{"isEnabled", true}, {"PromoCoins", 100}, {"PromoCode", "SCREE100"}}},
      {"Share",
       {{"FacebookShare", host + "share/facebook"},
        {"WhatsAppShare", host + "share/whatsapp"},
        {"TwitterShare", host + "share/twitter"}}},
      {"RatePopUp",
       {{"isEnabled", false},
        {"levelNumbers", {3, 7, 10}},
        {"message", "Enjoying Truck Trials?&#10;Please Rate us!"},
        {"Coins", 100},
        {"isNotNowButton", false}}},
      {"SharePopUp",
       {{"levelNumbers", {5, 8, 9}}, {"message", "Tell your friends. Please Share!"}, {"Coins", 100}}},
      {"AdsDelay", {{"AdToAdDelay", 30}, {"LevelCompletedDelay", 1}, {"LevelFailedDelay", 1}}},
      {"isBannerAdAvailable", false},
      {"isMiniBannerAdAvailable", false},
      {"isAdaptiveBannerAdAvailable", false},
      {"version", {{"armv7", ""}, {"x86", ""}}},
      {"isalterAds", false},
      {"ExitGame", {{"gameLink", ""}, {"gamePackage", ""}}},
      {"exitPageAdType", 0}};
  // Common first, base second: both are plain strings, so a swap would compile unnoticed.
  return {common.dump(), base.dump()};
}
