// The more-games side icon and slider page: the promoted games that are not on the device, one at
// random on the icon, all of them as banners on the slider, each with a way to its store page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "game/services/back_stack.h"

namespace eng {
class Texture;
namespace ui {
class Image;
}
}  // namespace eng

/// Owns the side icon and the slider page: whether they may show, which game the icon shows, and
/// the slider's entry on the back stack while it is open.
class SliderMenuAdHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<SliderMenuAdHandler> Instance;

  eng::Ref<eng::Object> SliderMenuAd;      // the slider page, hidden until opened
  eng::Ref<eng::Object> SliderMenuAdIcon;  // the side icon; its parent shows and hides with it
  eng::Ref<eng::ui::Image> iconPicture;    // the icon's picture element
  /// The slider's page dots, one for each possible item, hidden until an item takes one.
  std::vector<eng::Ref<eng::ui::Image>> Dots;
  int iconIndex = 0;  // in pkgs: the game that the icon shows
  /// Store ids of the stored set that were not installed when the icon was prepared; it only
  /// grows, without repeats, for as long as the scene.
  std::vector<std::string> pkgs;
  /// The menu shows the icon as it opens.
  bool showIconOnStart = true;

  /// Whether the stored set may show: the server's current one when it has the feature on and
  /// the game is online, else any stored set of at least one game.
  bool mayShow() const;
  void ShowMenuAdIcon();
  void ShowMenuAdSlider();
  /// The icon: the slider, opened at the icon's game.
  void OnIconClick();
  /// The slider's close control and back key; the icon then draws another game.
  void OnSliderAdClose();
  void ShowMoreGamesSideOff();

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
  void onDestroy() override;

 private:
  void LoadIcon();
  void open();
  BackEntry backEntry_;
};

/// The slider page: one item for each promoted game not on the device, moved by swipes and
/// arrows to the shown one, with its dot lit.
class SliderView_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<SliderView_Pellam> Instance;

  eng::Ref<eng::Object> Content;     // the row of items, moved sideways
  eng::Ref<eng::Object> ScrollView;  // the window that shows one item
  std::string ItemTemplate;          // the template of an item, by name
  float itemWidth = 1280;            // px: an item's width and the row's step
  bool isDragging = false;
  std::vector<eng::Ref<eng::Object>> items;
  int childCount = 0;
  int ShowingItem = 0;
  int PreviousItem = -1;
  /// The pointer's last movement (its x is also the row's speed, px a frame), its last place, and
  /// where it went down.
  eng::vec3 delta{0}, lastPos{0}, firstPos{0};
  std::shared_ptr<eng::Texture> CheckedImage, UnCheckedImage;
  /// px between the dots' middles; when set, the dots that show stand centred on their row.
  float dotStep = 0;

  /// "Left" shows the item before, "Right" the one after, wrapping at the ends.
  void Arrow(const std::string& direction);
  /// Puts the row so that `target`, one of its items, fills the window.
  void SnapTo(eng::Object& target);

  static constexpr float kShowSpeed = 100;  // px a frame as the page opens
  static constexpr float kSlowest = 50;     // px a frame after a swipe
  static constexpr float kFastest = 100;    // px a frame
  static constexpr float kSlowSwipe = 30;   // px in the last frame: slower swipes move at kSlowest

 protected:
  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onStart() override;
  void onFrame() override;

 private:
  void build();
  /// Reads the items' banners that are not read yet.
  eng::Routine LoadMenuAds();
  void centreDots();
  void readPointer();
  void release(eng::vec3 at);
  void step(int by);
  void moveRow();
  void lightDots();
  std::int64_t nextRead_ = 0;  // the frame of the next banner's read
};

/// One banner of the slider; its button opens the shown game's store page.
class SliderView_Item_pellam : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> MainView;   // the slider's window
  eng::Ref<eng::ui::Image> banner;  // the picture element
  std::string pkg;                  // the game's store id
  int fileIndex = -1;               // its place in the stored set, which names its files
  bool bannerRead = false;
  /// Puts the game's banner on the picture element.
  void LoadMenuAd();
  void DownloadNow();
};
