// The services hub: its making with the services kept beside it, toasts, and the ad side, which
// walks the configuration's lists and asks the one adapter for interstitials and rewarded videos.
#include "game/services/plugin_manager.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/services/analytics.h"
#include "game/services/analytics_back_ends.h"
#include "game/services/back_stack.h"
#include "game/services/connectivity_probe.h"
#include "game/services/device_bridge.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/games_service_handler.h"
#include "game/services/house_ad.h"
#include "game/services/install_ping.h"
#include "game/services/local_notifications.h"
#include "game/services/login_handler.h"
#include "game/services/main_thread.h"
#include "game/services/mediation_ads.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_settings.h"
#include "game/services/social_network_handler.h"
#include "game/services/toast_popup.h"

namespace {

/// The question that the services the hub adds ask of it: whether the game counts as online.
std::function<bool()> onlineOf(PluginManager& hub) {
  // The answer is read from the hub at each call, so a later change of isInternetAvailable is
  // seen. The reference is tested first, and an empty one counts as offline.
  return [ref = eng::Ref<PluginManager>(&hub)] { return ref && ref->isInternetAvailable; };
}

}  // namespace

// Uses the panel only if the hub, its toastPopUp and the panel's script all exist; otherwise the
// words go to the device bridge, and with no bridge either they are only logged. It reads Instance
// and not hub(), so a toast never creates the hub.
void PluginManager::ShowToast(const std::string& msg) {
  spdlog::info("toast: {}", msg);
  PluginManager* hub = Instance.get();
  ToastPopupScript* panel = ToastPopupScript::Instance.get();
  if (!hub || !hub->toastPopUp || !panel) {
    if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get()) bridge->ShowToast(msg);
    return;
  }
  // The words and the holding time are set before the panel is shown. The size counts bytes, not
  // letters: in UTF-8 an accented letter adds two.
  if (toastContent) toastContent(msg);
  panel->holdFor(msg.size());
  panel->ShowToast();
}

// The first call builds the hub and its services on one object kept across scene loads; later
// calls return it at once. Instance is set before any service is added, so a service that reaches
// for hub() while being added gets this hub instead of starting a second one.
PluginManager& PluginManager::hub() {
  if (Instance) return *Instance;
  eng::Object& kept = eng::engine().create("PluginManager");
  eng::engine().keepAcrossLoads(kept);
  auto& hub = kept.add<PluginManager>();
  Instance = &hub;  // at once: in a scene's composition its creation comes later
  spdlog::info("the data folder: {}", GameConstants_Pellam::LocalDataFolder);
  // The bridge before the back stack, which registers itself with it.
  auto& bridge = kept.add<PellamLibHandler_Pellam>();
  bridge.hubOnline = onlineOf(hub);
  bridge.updateLeft = {&hub, &PluginManager::OnUpdateVersionCancel};
  bridge.exitPageAsked = {&hub, [] { ExitPage(); }};
  // The leading :: is needed: inside this class the plain name NativeShare finds the member
  // function, which hides the enum of the same name.
  bridge.shareAgreed = {&hub, [] { NativeShare(::NativeShare::COMMON); }};
  bridge.promoAccepted = {&hub, [](int coins) { OnPromoCodeSuccess(coins); }};
  kept.add<StackManager>();
  kept.add<MainThread>();
  kept.add<InternetHandler>();
  kept.add<ServerDataHandler>();
  kept.add<GameDataHandler>();
  kept.add<PellamAdHandler_Pellam>();
  // add returns the new service, so a value set this way is not there yet while its constructor
  // runs.
  kept.add<TrackInstallsHandler>().TrackServer = ServiceSettings::active.TrackServer;
  kept.add<LocalNotificationHandler_Pellam>();
  kept.add<PushHandler_Pellam>();
  kept.add<AnalyticsHandler_Pellam>();
  kept.add<CloudAnalyticsHandler_Pellam>();
  kept.add<EngineAnalyticsHandler_Pellam>();
  kept.add<AttributionHandler>().AttributionKey = ServiceSettings::active.AttributionKey;
  kept.add<CrashReportHandler_Pellam>();
  auto& games = kept.add<GamesServiceHandler>();
  games.hubOnline = onlineOf(hub);
  games.toast = {&hub, [](const std::string& msg) { ShowToast(msg); }};
  games.signInAnswered = {&hub, [](bool in) { OnSignIn(in); }};
  games.signedOut = {&hub, [](bool in) { OnSignOut(in); }};
  kept.add<FacebookHandler_Pellam>();
  kept.add<LoginHandler>();
  auto& ads = kept.add<MediationAdsHandler>();
  const ServiceSettings& settings = ServiceSettings::active;
  ads.IntertistialID = settings.IntertistialID;
  ads.RewardedVideoID = settings.RewardedVideoID;
  ads.bannerID = settings.bannerID;
  // The adapter reports its state through these two callbacks, which write the fields that the
  // request and show methods below test. They are the link by which a LOADING state turns into a
  // loaded ad or back into none.
  ads.interstitialState = {&hub, [&hub](ADS ad) { hub.LoadedAd = ad; }};
  ads.rewardedVideoState = {&hub, [&hub](ADS ad) { hub.LoadedRewardedAd = ad; }};
  // The wording is chosen when the callback runs, from the online state at that moment.
  ads.rewardedVideoNotReady = {
      &hub,
      [&hub] { ShowToast(hub.isInternetAvailable ? "Ad loading please wait..." : "Network not Available"); }};
  ads.rewardedVideoFinished = {&hub, &PluginManager::OnRewardedVideoFinished};
  ads.rewardedVideoClosedEarly = {&hub, &PluginManager::OnRewardVideoMiddleClosed};
  return hub;
}

// Null until a configuration is loaded, so each method that uses it tests the pointer first.
const BaseData* PluginManager::baseData() const { return ServerDataHandler::loadedBaseData(); }

// Moves on one entry, wraps, and requests it. Positions start at -1, so the first call asks for
// entry 0. With three entries and a backup count of 2, BACKUP_ROTATIONAL gives 0, 1, 0, 1; other
// types give 0, 1, 2, 0. The position advances even if the request is then turned away.
void PluginManager::rotate(int& position, ADSHOWINGTYPE type, int backupCount, std::size_t entries,
                           void (PluginManager::*request)(int)) {
  ++position;
  if (type == ADSHOWINGTYPE::BACKUP_ROTATIONAL && position >= backupCount) position = 0;
  // Also catches a backup count larger than the list: with a count of 5 and three entries,
  // position 3 wraps here. For an empty list it gives 0, which the request methods refuse as out
  // of range.
  if (position >= static_cast<int>(entries)) position = 0;
  (this->*request)(position);
}

// NORMAL starts at the first entry on each request; the other types continue from the static
// position, which outlives any one hub.
void PluginManager::RequestInterstitial() {
  PluginManager& h = hub();
  const BaseData* data = h.baseData();
  if (!data) return;
  if (data->InterstitialAdsShowingType == ADSHOWINGTYPE::NORMAL)
    h.RequestInterstitial(0);
  else
    h.RequestRotationInterstitialAd();
}

void PluginManager::RequestRotationInterstitialAd() {
  const BaseData* data = baseData();
  if (!data) return;
  rotate(RotationInterstitialAdsPreference, data->InterstitialAdsShowingType,
         data->BackupRotationalInterstitialAdsCount, data->InterstitialAds.size(),
         &PluginManager::RequestInterstitial);
}

void PluginManager::RequestInterstitial(int index) {
  const BaseData* data = baseData();
  // Only NONE and NEWREQUEST let a request through, so one in flight or an ad already loaded is
  // not replaced.
  if (!data || (LoadedAd != ADS::NONE && LoadedAd != ADS::NEWREQUEST)) return;
  // Set before the adapter is called, so that a state it reports during the call is not
  // overwritten by LOADING afterwards.
  LoadedAd = ADS::LOADING;
  if (index < 0 || index >= static_cast<int>(data->InterstitialAds.size())) {
    // Back to NONE, or the guard above would turn away all later requests.
    LoadedAd = ADS::NONE;
    return;
  }
  RequestInterstitialIndex = index;
  const ADS entry = data->InterstitialAds[static_cast<size_t>(index)];
  if (entry == ADS::MEDIATION) {
    if (MediationAdsHandler* ads = MediationAdsHandler::Instance.get()) ads->RequestInterstitial();
  } else if (static_cast<int>(entry) < 1 || static_cast<int>(entry) > 6) {
    // Neither the adapter nor a network: start again from the first entry, once.
    LoadedAd = ADS::NEWREQUEST;
    RequestInterstitialIndex = 0;
    // NEWREQUEST lets this nested call past the guard, and the index test ends the recursion. If
    // entry 2 is unusable, entry 0 is tried; if that is unusable too, the state stays NEWREQUEST
    // and a later request may try again.
    if (index != 0) RequestInterstitial(0);
  }
}

void PluginManager::RequestRewardedVideoAd() {
  PluginManager& h = hub();
  const BaseData* data = h.baseData();
  // Asked before the configuration is in (the first scene starts beside the hub): asked again
  // when it comes.
  if (!data) {
    h.rewardedAskedEarly_ = true;
    return;
  }
  if (data->RewardedAdsShowingType == ADSHOWINGTYPE::NORMAL)
    h.RequestRewardedVideoAd(0);
  else
    h.RequestRotationRewardedAd();
}

void PluginManager::RequestRotationRewardedAd() {
  const BaseData* data = baseData();
  if (!data) return;
  rotate(RotationRewardedAdsPreference, data->RewardedAdsShowingType, data->BackupRotationalRewardedAdsCount,
         data->RewardVideoAds.size(), &PluginManager::RequestRewardedVideoAd);
}

void PluginManager::RequestRewardedVideoAd(int index) {
  const BaseData* data = baseData();
  // Both refusals come before the state changes, so a request made offline leaves nothing to undo.
  if (!data || !isInternetAvailable) return;
  if (LoadedRewardedAd != ADS::NONE && LoadedRewardedAd != ADS::NEWREQUEST) return;
  LoadedRewardedAd = ADS::LOADING;
  if (index < 0 || index >= static_cast<int>(data->RewardVideoAds.size())) {
    LoadedRewardedAd = ADS::NONE;
    return;
  }
  RewardedVideoAdIndex = index;
  if (data->RewardVideoAds[static_cast<size_t>(index)] == ADS::MEDIATION)
    if (MediationAdsHandler* ads = MediationAdsHandler::Instance.get()) ads->RequestRewardedVideo();
}

void PluginManager::ShowInterstialAd() {
  if (!isInternetAvailable) return;
  if (LoadedAd == ADS::MEDIATION)
    if (MediationAdsHandler* ads = MediationAdsHandler::Instance.get()) ads->ShowInterstitial();
  // LOADING here means that a new request is already under way; clearing it would let a second one
  // past the guard. Any other state becomes NONE, so the next request is accepted.
  if (LoadedAd != ADS::LOADING) LoadedAd = ADS::NONE;
}

// Needs a video already loaded and does not request one itself: offline or without a loaded video,
// the player gets a toast and the placement stays as it was.
void PluginManager::ShowRewardedVideoAd(RewardType_Pellam placement) {
  PluginManager& h = hub();
  if (!h.isInternetAvailable) return ShowToast("Network Not Available");
  if (h.LoadedRewardedAd != ADS::MEDIATION) return ShowToast("Please Wait Ad Loading");
  // Stored before the video starts, because the finished hook takes no argument and cannot say
  // what was being paid for.
  h.RewardPlacement = placement;
  const BaseData* data = h.baseData();
  // The index dates from the last request, while the list is read now, so it is checked again
  // before use.
  if (!data || h.RewardedVideoAdIndex >= static_cast<int>(data->RewardVideoAds.size())) return;
  if (data->RewardVideoAds[static_cast<size_t>(h.RewardedVideoAdIndex)] == ADS::MEDIATION)
    if (MediationAdsHandler* ads = MediationAdsHandler::Instance.get()) ads->ShowRewardedVideo();
  if (h.LoadedRewardedAd != ADS::LOADING) h.LoadedRewardedAd = ADS::NONE;
}

// The connection is tested here to avoid a pointless wait, and again in ShowInterstialAd, since it
// may have changed during the delay.
eng::Routine PluginManager::afterLevel(float delay) {
  if (!isInternetAvailable) co_return;
  co_await eng::wait(delay);
  ShowInterstialAd();
}

void PluginManager::ShowLevelCompletedInterstitialAd() {
  PluginManager& h = hub();
  const BaseData* data = h.baseData();
  // Without a configuration the delay is 0. The page is reported whether or not an ad ends up
  // showing.
  h.run(h.afterLevel(data ? data->AdsDelay.LevelCompletedDelay : 0));
  SetReachedPage(AnalyticsHandler_Pellam::Page::LC_page);
}

void PluginManager::ShowPauseToHomeInterstitalAd() {
  PluginManager& h = hub();
  const BaseData* data = h.baseData();
  h.run(h.afterLevel(data ? data->AdsDelay.LevelCompletedDelay : 0));
  SetReachedPage(AnalyticsHandler_Pellam::Page::Pause_To_Home);
}

void PluginManager::ShowLevelFailedInterstitialAd() {
  PluginManager& h = hub();
  const BaseData* data = h.baseData();
  const bool alternate = data && data->isalterAds;
  // With isalterAds on, only even counts show an ad: failures 1, 3 and 5 meet counts 0, 2 and 4.
  // The count rises on each failure, shown or not, and without alternation too.
  if (!alternate || LevelFailCount % 2 == 0) {
    if (alternate) spdlog::error("Level Failed Ad Called");
    h.run(h.afterLevel(data ? data->AdsDelay.LevelFailedDelay : 0));
    SetReachedPage(AnalyticsHandler_Pellam::Page::LF_page);
  }
  ++LevelFailCount;
}

void PluginManager::OnRewardedVideoFinished() {
  // The hook is tested inside the queued call, so the one in place when it runs is used. The test
  // matters because calling an empty std::function throws.
  MainThread::Call([] {
    if (rewardedFinished) rewardedFinished();
  });
}

void PluginManager::OnRewardVideoMiddleClosed() {
  if (rewardedClosedEarly) rewardedClosedEarly();
}
