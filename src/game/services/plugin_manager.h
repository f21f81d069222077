// PluginManager: the services hub. It runs the start-up, and the game reaches every service through
// it: toasts, ads and rewarded videos, dialogs, sharing and rating, analytics, the games service.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/platform/desktop.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "game/services/analytics.h"
#include "game/services/device_bridge.h"
#include "game/services/login_handler.h"
#include "game/services/remote_config.h"
#include "game/services/server_time.h"

namespace eng {
class Texture;
}

/// What a rewarded video pays for.
enum class RewardType_Pellam {
  Revive = 0,
  DoubleReward = 1,
  Coins = 2,
  Unlock = 3,
  WatchToResume = 4,
  CoinsInGame = 5,
  FreeCash = 6,
  ThirdBike = 7,
  NinthBike = 8,
};

class PluginManager : public eng::Behaviour {
 public:
  static inline eng::Ref<PluginManager> Instance;
  /// Set by the game's first scene: its hub ends the start-up by opening "BaseScene". A hub that
  /// another scene made (one opened on its own, a test's) runs the rest and stays where it is.
  bool leadsToBaseScene = false;
  /// The toast panel; without one, toasts go to the device's own.
  eng::Ref<eng::Object> toastPopUp;

  /// Whether the game counts as online: the start-up's probe decides, once a run. Until it has,
  /// the packaged configuration, which needs no network, counts as online.
  bool isInternetAvailable = true;
  /// The time service's date and time when the start-up asked, or the device's.
  LocalDateTime currentDateTime{};
  /// The exit-game page's picture, once it has come; empty if it could not be read.
  std::shared_ptr<eng::Texture> gameExitTexture;

  // The ad side: one interstitial and one rewarded video at a time, walked through the
  // configuration's lists.
  ADS LoadedAd = ADS::NONE, LoadedRewardedAd = ADS::NONE;
  int RequestInterstitialIndex = 0, RewardedVideoAdIndex = 0;
  RewardType_Pellam RewardPlacement = RewardType_Pellam::Revive;
  static inline int RotationInterstitialAdsPreference = -1, RotationRewardedAdsPreference = -1;
  static inline int LevelFailCount = 0;

  /// Whether the running game has a hub and counts as online.
  static bool online() { return Instance && Instance->isInternetAvailable; }

  /// Shows `msg` as a toast over the game.
  static void ShowToast(const std::string& msg);

  // Entry points of the game, on the hub of the running game.
  static void RequestInterstitial();
  static void RequestRewardedVideoAd();
  static void ShowLevelFailedInterstitialAd();
  static void ShowLevelCompletedInterstitialAd();
  static void ShowPauseToHomeInterstitalAd();
  /// Shows a rewarded video for `placement`; its reward arrives once it is watched to its end.
  static void ShowRewardedVideoAd(RewardType_Pellam placement);
  static void MoreGames();

  void RequestInterstitial(int index);
  void RequestRotationInterstitialAd();
  void RequestRewardedVideoAd(int index);
  void RequestRotationRewardedAd();
  void ShowInterstialAd();
  /// The adapter's outcomes of a closed video.
  void OnRewardedVideoFinished();
  void OnRewardVideoMiddleClosed();

  // The start-up: probe, server time, configuration, version check, house ad, install ping, and
  // then "BaseScene".
  /// Loads the two configuration documents (the packaged ones by default).
  void RequestingServerData();
  void OnServerDataLoaded();
  void StartupInitializeTasks();
  void CheckGameUpdatedVersion();
  void ShowUpdateVersionDailog();
  /// The player may go on after the update dialog.
  void OnUpdateVersionCancel();
  void ContinueToGame();
  void OnPellamAdLoaded();
  void OnAdmobInitialized();
  void LoadNextScene();
  void OnDataLoaded();
  eng::Routine HitServer();
  eng::Routine loadExitGameTexture();
  /// The server's time plus the real time since the game started.
  LocalDateTime CurrentDateTime() const;
  static std::optional<LocalDateTime> StringToDateTime(std::string_view text);
  static bool IsRated();
  /// Writes example configuration documents to the log.
  static void CreateDefaultServerJSON();
  /// The example CommonData and BaseData documents, as JSON texts.
  static std::pair<std::string, std::string> exampleDocuments();

  // Share, rate, promotion, exit and loading.
  static void NativeShare(::NativeShare nativeShare);
  static void ShowSharePopUp();
  static void ShowSharePopUp(int levelNumber);
  static void ShowRatePopUp();
  static void ShowRatePopUp(int levelNumber);
  /// The rate pop-ups are offered after a level of the configuration's list, until the player rated.
  static bool shouldOfferRating(int levelNumber);
  static void ShowPromoPage(const std::string& msg, const std::string& yesButtonName,
                            const std::string& noButtonName);
  static void OnPromoCodeSuccess(int gift);
  /// Opens the game's page in the store; false when nothing could open it.
  static bool RateUS();
  static void ExitPage();
  static void ShowLoading();
  static void DismissLoading();

  /// The game's own answer to a finished video, on the main thread: the per-game hook that pays
  /// its reward. The game sets it when it registers.
  static inline std::function<void()> rewardedFinished;
  static inline std::function<void()> rewardedClosedEarly;
  /// Whether the device has a network of any kind (not whether a server answers): the install is
  /// counted only then.
  static inline std::function<bool()> networkConnected = &eng::desktop::networkReachable;
  /// The game's hook that credits an accepted promo code's coins.
  static inline std::function<void(int coins)> promoCredited;
  /// The game's own exit page, shown by the back key when the configuration asks for it.
  static inline std::function<void()> showExitPage;
  /// The game's hook that puts a toast's words on the panel.
  static inline std::function<void(const std::string&)> toastContent;

  // Analytics: each sends one event through the fan-out, or nothing when there is none.
  static void SetReachedPage(AnalyticsHandler_Pellam::Page page);
  static void SetReachedPage(AnalyticsHandler_Pellam::Page page, int levelNo);
  static void SetReachedPage(const std::string& page);
  static void SetReachedPage(const std::string& page, int levelNo);

  // The games service; each does nothing without its handler.
  static void ShowAcheivments();
  static void ShowLeaderboard();
  static void UnlockAchievment(const std::string& id);
  static void PushScoreToLeaderboard(const std::string& id, std::int64_t score);
  /// Signs out when signed in, and in otherwise.
  static void GoogleSignIn();
  static void GoogleSignInOnStart();
  /// The games service's sign-in and sign-out answers, passed on to `signedInChanged`.
  static void OnSignIn(bool isSignIn);
  static void OnSignOut(bool isSignIn);
  static inline eng::Event<bool> signedInChanged;

  static void Login(LoginHandler::LoginType loginType);

  /// The hub of the running game, made on a kept object when there is none yet.
  static PluginManager& hub();

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;

 private:
  const BaseData* baseData() const;
  void rotate(int& position, ADSHOWINGTYPE type, int backupCount, std::size_t entries,
              void (PluginManager::*request)(int));
  eng::Routine afterLevel(float delay);
  void probed(bool connected);
  bool rewardedAskedEarly_ = false;
  // The start-up's requests in flight; each dies with its routine's end.
  struct Fetched {
    bool done = false;
    eng::HttpReply reply;
  };
  std::shared_ptr<Fetched> serverTime_, exitPicture_;
  std::shared_ptr<eng::HttpRequest> serverTimeRequest_, exitPictureRequest_;
};
