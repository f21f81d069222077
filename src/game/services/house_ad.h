// The house ad: PellamAdHandler_Pellam fetches its picture at start-up, at most once a day for
// each advertised game, and MenuAdHandler_Pellam shows it full screen in "BaseScene" before the
// game goes on to the scene that the settings name.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/services/back_stack.h"
#include "game/services/downloaded_picture.h"

namespace eng {
class HttpRequest;
class Texture;
namespace ui {
class Image;
}
}  // namespace eng

class CrossPromotionRun;

/// Kept with the services hub, so that its downloads outlive the scenes that start them.
class PellamAdHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<PellamAdHandler_Pellam> Instance;
  static constexpr const char* kPictureFile = "pellam_ad.jpg";  // in the data folder

  PictureLimits limits;                                         // of the house ad's picture
  PictureLimits promotionLimits{.maxBytes = 2u * 1024 * 1024};  // of each cross-promotion picture

  /// The start-up step, run as a routine of the hub: reuses today's picture of the same game, or
  /// fetches it, or skips it offline. It ends, in every outcome and once, by handing start-up back
  /// to the hub (PluginManager::OnPellamAdLoaded).
  eng::Routine Initialize();
  /// Starts the picture's download; offline, or with no address, it is done at once.
  void DownLoadAd();
  /// The download's end, on the main thread: a kept picture records the game and the day.
  void OnAdDownLoadCompleted(bool ok);

  /// Fetches every promoted game's banner and icon, a frame apart; records the set in the service
  /// state once all of them have arrived in this run. A new run drops the one before it.
  eng::Routine DownloadMiniMoreGames();
  /// Starts one game's downloads and waits a frame.
  eng::Routine DownloadNewImage(std::string link, std::string icon, std::string pkg, int fileIndex);

  /// The run of the cross-promotion in flight, if any.
  const std::shared_ptr<CrossPromotionRun>& crossPromotion() const { return crossPromotion_; }

 protected:
  void onCreate() override { Instance = this; }

 private:
  /// Whether today's picture of the advertised game is already here.
  bool fetchedToday() const;

  static constexpr double kAnswerMargin = 2;  // s past the download's own limit

  bool downloading_ = false;
  double giveUpAt_ = 0;  // s of real time
  std::shared_ptr<eng::HttpRequest> adDownload_;
  std::shared_ptr<CrossPromotionRun> crossPromotion_;
};

/// The house-ad scene's own component: decides whether the picture is shown, shows it, opens the
/// advertised game's store page on a tap, and leaves for the next scene.
class MenuAdHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<MenuAdHandler_Pellam> Instance;
  /// The house ad was tried in this run of the game; a later visit of the scene passes on.
  static inline bool isAdLoaded = false;

  int PresentAdIndex = 0;
  int TotalAdsCount = 0;
  eng::Ref<eng::Object> MenuAd;     // the full-screen panel, hidden until a picture shows
  eng::Ref<eng::ui::Image> menuAd;  // the picture in it
  std::shared_ptr<eng::Texture> menuAdTexture;

  /// Decides whether the house ad is tried.
  void LoadMenuAd();
  /// Tries the menu-ad entry at PresentAdIndex.
  void LoadAd();
  /// Shows the fetched picture, or goes on through the queue when there is none to show.
  eng::Routine LoadPellamAd();
  /// Loads the service state, then leaves.
  void GamesServiceMainThread();
  /// Leaves for the next scene, starting the cross-promotion's refresh when its set changed.
  void LoadGameScene();
  /// The panel's close control: loads the service state, leaves, and hides the panel.
  void Close();
  void DisableMenuAd();
  /// The picture: the advertised game's store page. The panel stays open.
  void OnAdClick();
  void ShowInterstitial();
  void ShowRewardedVideo();
  void RequestInterstitial();
  /// Shares the game through the system's own choice of app.
  void Purchase();

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
  /// A player back from the store, where the picture took them, finds the game going on.
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

 private:
  void goOn();
  bool left_ = false;
  BackEntry backEntry_;
};
