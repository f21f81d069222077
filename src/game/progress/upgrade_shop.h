// The upgrade shop: five categories (bikes, jerseys, helmets, pants, packs) of ten items each, their
// prices and stat bars, which are owned, how a locked one is unlocked (free, a share, ten or
// twenty-five rewarded videos, or coins), and which are handed to the next level.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/callback.h"

namespace eng {
class Texture;
namespace ui {
class Button;
class Image;
class Scrollbar;
class Text;
}  // namespace ui
}  // namespace eng

class BikeUpgrade_Menu;

class UpgradeController_TW : public eng::Behaviour {
 public:
  static constexpr int kItems = 10;
  static constexpr int kCategories = 5;
  static constexpr int kShareItem = 2;  // unlocked by a share
  static constexpr int kThirdItem = 3;  // by ten rewarded videos
  static constexpr int kNinthItem = 9;  // by twenty-five
  static constexpr int kThirdVideos = 10;
  static constexpr int kNinthVideos = 25;
  static constexpr float kShareWait = 2;  // s from the share's request to its unlock
  enum Category { Bike, Jersey, Helmet, Pants, Pack };

  static inline eng::Ref<UpgradeController_TW> obj;
  /// The lock flags of the current category: 1 locked, 0 owned, item n at n - 1.
  static inline std::vector<int> itemsLocksStatus;

  eng::Ref<BikeUpgrade_Menu> bikeUpgradeRef;
  /// What the page around the shop does as the shop changes what it shows: the camera goes to the
  /// category's station, a chosen item plays the change effect, a step animates the stage bike.
  eng::Callback<int> categoryShown;
  eng::Callback<> itemChosen, itemStepped;
  const std::array<std::string, kCategories> selections{"Bike", "Jersey", "Helmet", "Pants", "Pack"};
  // The selection matches the category index from the start: with "Pack" here the first choice
  // would dress the preview in a whole pack that the bike tab on show never hands to the ride.
  std::string currentSelection = "Bike";
  std::vector<eng::Ref<eng::ui::Button>> buttons;      // the categories', by index
  std::vector<eng::Ref<eng::ui::Button>> typeButtons;  // the items', item n at n - 1
  eng::Ref<eng::ui::Image> playButton;
  std::array<std::shared_ptr<eng::Texture>, 2> plyButtonsSkins;  // available, locked
  eng::Ref<eng::ui::Text> itemPriceTxt, itemPriceTxt2;
  eng::Ref<eng::ui::Text> Buy_text;  // the locked item's action word
  eng::Ref<eng::Object> bikeDetails, coinImg, BuyAlert, Specifications, Upg_play;
  std::vector<eng::Ref<eng::ui::Image>> specsArray;  // the three stat bars
  std::vector<std::shared_ptr<eng::Texture>> specsSkins;
  eng::Ref<eng::ui::Text> NameTxt;  // the item name (a leading underscore and capital are the compiler's)
  eng::Ref<eng::ui::Scrollbar> scroll;
  int currentCategoryIndex = Bike;
  int currentItemSelectedIndex = 0;
  std::array<std::vector<std::shared_ptr<eng::Texture>>, kCategories> buttonSkins;
  eng::Ref<eng::Object> nxtBtn, PrevBtn;
  int currentItem = 1;
  bool isReady = true;

  static const std::array<int, 11> values, values2, values3;  // stat bars by item number
  static const std::array<std::string, kItems> names1, names2;
  /// The prices, by category and item n at n - 1.
  static const std::array<std::array<int, kItems>, kCategories> prices;

  void SelectCategory(const std::string& name);
  void chooseItem(int numb);
  /// An item's button: chooses it, and the arrows step on from it (not from wherever they last
  /// stopped, which would jump back across the row).
  void pickItem(int numb) {
    chooseItem(numb);
    currentItem = numb;
    CheckPNBtnsStatus();
  }
  void NextItem() { run(step(+1)); }
  void PrevItem() { run(step(-1)); }
  /// False when the shown item is owned; otherwise starts its unlock and returns true.
  bool isItemLocked();
  void BuyItemYes();
  void BuyItemNo();
  void showBuyAlert();
  void WatchVideoSuccessForThirdBike() { videoWatched(kThirdItem); }
  void WatchVideoSuccessForNinthBike() { videoWatched(kNinthItem); }
  void ShareSuccess();
  std::string getCurrentCategoryKey() const { return lockKey(currentCategoryIndex); }
  void getLocksStatus();
  void checkLokStatsAndShowPrices(int index);
  void UpdateSpecs(int numm, int type);
  void UpdateOrgBikeVals();
  void CheckPNBtnsStatus();
  void updateTypeButtonSkins();
  void resetTypeBtnsState();
  void SetScrolValToStart();
  /// The shown item is locked and sold for coins (not by a share or videos).
  bool isBoughtWithCoins() const {
    const int n = currentItemSelectedIndex;
    return locked(n) && n != kShareItem && n != kThirdItem && n != kNinthItem;
  }
  /// Rewarded videos still to watch for item 3 or 9, shared by every category.
  static int videosToGo(int item);
  int price(int category, int item) const {
    return prices[static_cast<size_t>(category)][static_cast<size_t>(item - 1)];
  }

 protected:
  void onCreate() override { obj = this; }
  void onEnable() override;
  void onStart() override;

 private:
  /// An unlock that was asked for: the item and category it was asked for, whatever is shown
  /// when it comes.
  struct Asked {
    int category, item;
  };
  static std::string lockKey(int category);
  /// The lock flags of a category as stored, a short array filled up as locked.
  static std::vector<int> locks(int category);
  bool locked(int item) const;
  void unlock(Asked what);
  void videoWatched(int item);
  void shareWaited();
  eng::Routine step(int by);
  std::optional<Asked> askedShare_;
  std::optional<Asked> askedVideo_;
};
