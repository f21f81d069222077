/*
 * Runs the upgrade shop: choosing a category or item dresses the preview, and an owned item is
 * also copied to RideChoices for the ride, while a locked one shows what unlocks it. Locked items
 * open by coins, rewarded videos or a share, and all three ways end in unlock(), which stores the
 * flags and refreshes the page. itemsLocksStatus mirrors the stored flags of the current category
 * only, so it must be reloaded after a change of category or an unlock, before anything asks
 * locked(). Videos and shares finish later, so the item they were asked for is remembered until
 * then.
 */
#include "game/progress/upgrade_shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/localisation/language_setup.h"
#include "game/progress/bike_preview.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/ride_choices.h"
#include "game/progress/store_manager.h"
#include "game/services/plugin_manager.h"

namespace {

constexpr float kScrollResetDelay = 0.5f;  // s after start
constexpr float kStepWait = 1;             // s before and after an arrow's choice
constexpr float kSpecsSlide = 100;         // units the stat panel slides in from

void show(eng::Object* o, bool shown) {
  if (o) o->setActive(shown);
}
void write(eng::ui::Text* text, const std::string& s) {
  if (text) text->text = s;
}
std::string words(std::string_view english) { return languageSetup::localised(english); }

/// "Watch10 to unlock" in the player's language: the table's row holds "{0}" where the count goes.
std::string videosLeft(int left) {
  const std::string pattern = languageSetup::text("videosleft");
  // Without a row in the table the English sentence is built here; the count is put straight after
  // the first word, as in Watch10.
  if (pattern.empty()) return "Watch" + std::to_string(left) + " to unlock";
  // The pattern comes from the language table at run time, so it has to be marked as such: fmt
  // otherwise expects a format string it can check while compiling.
  return fmt::format(fmt::runtime(pattern), left);
}

}  // namespace

// The three tables give the skin of each stat bar by item number, as indexes into specsSkins. Item
// 1 reads 3, 1 and 2 from them. Entry 0 is not used, since UpdateSpecs turns away numbers below 1.
const std::array<int, 11> UpgradeController_TW::values{0, 3, 1, 2, 3, 3, 2, 3, 4, 4, 4};
const std::array<int, 11> UpgradeController_TW::values2{3, 1, 2, 4, 3, 3, 3, 3, 3, 4, 4};
const std::array<int, 11> UpgradeController_TW::values3{1, 2, 4, 3, 2, 3, 4, 4, 4, 4, 4};
const std::array<std::string, UpgradeController_TW::kItems> UpgradeController_TW::names1{
    "name_1", "name_2", "name_3", "name_4", "name_5", "name_6", "name_7", "name_8", "name_9", "Blizz Ride"};
const std::array<std::string, UpgradeController_TW::kItems> UpgradeController_TW::names2 = names1;
// One row for each category, with item n in column n - 1: the tenth bike costs 1500000. The first
// column is 0 because the first item is always owned. The share and video items have figures here
// too, but BuyItemYes never charges them.
const std::array<std::array<int, UpgradeController_TW::kItems>, UpgradeController_TW::kCategories>
    UpgradeController_TW::prices{{
        {0, 5000, 10000, 20000, 30000, 50000, 75000, 100000, 125000, 1500000},  // bikes
        {0, 200, 400, 600, 700, 800, 900, 900, 1000, 1000},                     // jerseys
        {0, 100, 200, 250, 300, 300, 350, 400, 600, 650},                       // helmets
        {0, 100, 200, 300, 400, 500, 550, 650, 700, 800},                       // pants
        {0, 5000, 10000, 20000, 30000, 50000, 75000, 100000, 125000, 1500000},  // packs
    }};

std::string UpgradeController_TW::lockKey(int category) {
  switch (category) {
    case Bike:
      return PlayerPrefManager::bikesUnlocked;
    case Jersey:
      return PlayerPrefManager::shirtsUnlocked;
    case Helmet:
      return PlayerPrefManager::helmetsUnlocked;
    case Pants:
      return PlayerPrefManager::pantsUnlocked;
    case Pack:
      return PlayerPrefManager::totalPacksUnlocked;
    default:
      return "";
  }
}

// An absent or undecodable array comes back as all 1, so a new player owns just the first item. A
// stored {0, 0} grows to two owned items with the rest locked, and a longer array is cut to
// kItems.
std::vector<int> UpgradeController_TW::locks(int category) {
  std::vector<int> flags = PlayerPrefManager::getIntArrayVal(lockKey(category), 1, kItems);
  // A short stored array is filled up as locked; the first item is always owned.
  flags.resize(kItems, 1);
  flags[0] = 0;
  return flags;
}

// Numbers outside 1 to kItems, and those with no flag loaded, count as not locked, so callers that
// index by the item must check its range themselves.
bool UpgradeController_TW::locked(int item) const {
  return item >= 2 && item <= kItems && itemsLocksStatus.size() >= static_cast<size_t>(item) &&
         itemsLocksStatus[static_cast<size_t>(item - 1)] == 1;
}

void UpgradeController_TW::onEnable() {
  if (!PlayerPrefManager::hasKey(StoreManager::LatestBikeShow))
    PlayerPrefManager::setIntVal(StoreManager::LatestBikeShow, 1);
  isReady = true;
  currentItem = std::clamp(PlayerPrefManager::getIntVal(StoreManager::LatestBikeShow, 1), 1, kItems);
  // Must come before the locked() test below, which would otherwise judge the item by flags loaded
  // earlier.
  getLocksStatus();
  // The number is stored by an unlock in any category: after a helmet, say, it may name a bike
  // not owned, which "Ride" would then buy. The page opens on the bike the ride has instead.
  if (locked(currentItem)) currentItem = std::clamp(RideChoices::current_bike, 1, kItems);
  chooseItem(currentItem);
}

void UpgradeController_TW::onStart() {
  if (currentCategoryIndex < static_cast<int>(buttons.size()))
    if (auto* b = buttons[static_cast<size_t>(currentCategoryIndex)].get()) b->interactable = false;
  if (currentCategoryIndex < static_cast<int>(typeButtons.size()))
    if (auto* b = typeButtons[static_cast<size_t>(currentCategoryIndex)].get()) b->interactable = false;
  updateTypeButtonSkins();
  // The scroll position is set again after a short delay, besides the resets made on a change of
  // category.
  after(kScrollResetDelay, &UpgradeController_TW::SetScrolValToStart);
  getLocksStatus();
  CheckPNBtnsStatus();
  // The state of the item chosen on enable, which a blind "available" would hide when it is
  // locked.
  checkLokStatsAndShowPrices(currentItemSelectedIndex);
}

void UpgradeController_TW::getLocksStatus() { itemsLocksStatus = locks(currentCategoryIndex); }

void UpgradeController_TW::SelectCategory(const std::string& name) {
  currentSelection = name;
  auto it = std::find(selections.begin(), selections.end(), name);
  if (it != selections.end()) currentCategoryIndex = static_cast<int>(it - selections.begin());
  // All tabs are switched on before the chosen one is switched off, so the tab left behind can be
  // pressed again.
  for (auto& b : buttons)
    if (b) b->interactable = true;
  categoryShown(object(), currentCategoryIndex);
  if (currentCategoryIndex < static_cast<int>(buttons.size()))
    if (auto* b = buttons[static_cast<size_t>(currentCategoryIndex)].get()) b->interactable = false;
  updateTypeButtonSkins();
  show(bikeDetails.get(), name == "Bike" || name == "Pack");
  SetScrolValToStart();
  resetTypeBtnsState();
  // The flags must be those of the new category before chooseItem runs: it decides from them
  // whether the item is worn or offered for sale.
  getLocksStatus();
  // The new category's item and price are shown at once, so that "Ride" never charges a price
  // that is not on show.
  chooseItem(std::clamp(currentItemSelectedIndex, 1, kItems));
}

// Puts an item on show, locked or not. The preview's numbers are set before
// checkLokStatsAndShowPrices, which for an owned item copies them to the ride; in the other order
// the ride would get the item shown before.
void UpgradeController_TW::chooseItem(int numb) {
  itemChosen(object());
  currentItemSelectedIndex = numb;
  BikeUpgrade_Menu* preview = bikeUpgradeRef.get();
  if (preview) {
    // A jersey or pants chosen is the one previewed, and so the one worn.
    if (currentSelection == "Bike") preview->current_bikeMenu = numb;
    if (currentSelection == "Jersey") preview->current_jacketMenu = numb;
    if (currentSelection == "Pants") preview->current_pantMenu = numb;
    if (currentSelection == "Helmet") preview->current_helmetMenu = numb;
    if (currentSelection == "Pack")
      preview->current_bikeMenu = preview->current_jacketMenu = preview->current_helmetMenu =
          preview->current_pantMenu = numb;
  }
  if (currentSelection == "Bike") UpdateSpecs(numb, 1);
  if (currentSelection == "Pack") UpdateSpecs(numb, 2);
  resetTypeBtnsState();
  // Buttons count from 0 and items from 1. The pressed button is switched off, which also marks it
  // as chosen; a number with no button leaves them all on.
  if (numb >= 1 && numb <= static_cast<int>(typeButtons.size()))
    if (auto* b = typeButtons[static_cast<size_t>(numb - 1)].get()) b->interactable = false;
  if (preview) preview->UpdateBike();
  checkLokStatsAndShowPrices(numb);
}

void UpgradeController_TW::UpdateSpecs(int numm, int type) {
  if (numm < 1 || numm > kItems) return;
  const std::array<const std::array<int, 11>*, 3> bars{&values, &values2, &values3};
  for (size_t k = 0; k < bars.size() && k < specsArray.size(); ++k) {
    const int skin = (*bars[k])[static_cast<size_t>(numm)];
    if (auto* bar = specsArray[k].get(); bar && skin < static_cast<int>(specsSkins.size()))
      bar->texture = specsSkins[static_cast<size_t>(skin)];
  }
  write(NameTxt.get(), words((type == 1 ? names1 : names2)[static_cast<size_t>(numm - 1)]));
}

// More than a display step: for an item that isn't locked it also makes the preview's choice the
// one worn. A locked item leaves RideChoices alone, so the ride keeps the last owned choice while
// the player looks around.
void UpgradeController_TW::checkLokStatsAndShowPrices(int index) {
  if (!locked(index)) {
    write(Buy_text.get(), "");
    write(itemPriceTxt.get(), "");
    write(itemPriceTxt2.get(), words("Available"));
    show(coinImg.get(), false);
    // Skin 0 is for an owned item and skin 1, below, for a locked one, so plyButtonsSkins must
    // hold both whenever playButton is set.
    if (auto* play = playButton.get()) play->texture = plyButtonsSkins[0];
    show(Upg_play.get(), true);
    UpdateOrgBikeVals();
    return;
  }
  show(Upg_play.get(), false);
  if (auto* play = playButton.get()) play->texture = plyButtonsSkins[1];
  std::string word = "Buy", price;
  bool coins = false;
  if (index == kShareItem) {
    word = "Share", price = words("Share to Unlock");
  } else if (index == kThirdItem || index == kNinthItem) {
    word = "Watch", price = videosLeft(videosToGo(index));
  } else {
    // The local string named price hides the method, hence the explicit this.
    price = std::to_string(this->price(currentCategoryIndex, index));
    coins = true;
  }
  write(Buy_text.get(), words(word));
  write(itemPriceTxt.get(), price);
  write(itemPriceTxt2.get(), price);
  show(coinImg.get(), coins);
}

// The two counts are kept by item number and shared by all categories. Videos beyond the goal give
// 0, not a negative number.
int UpgradeController_TW::videosToGo(int item) {
  const bool third = item == kThirdItem;
  // A count below none was never watched: it counts as none.
  const int watched =
      std::max(0, PlayerPrefManager::getIntVal(third ? StoreManager::thirdBike : StoreManager::ninthBike, 0));
  return std::max(0, (third ? kThirdVideos : kNinthVideos) - watched);
}

// Copies only the part that the current category is about; a pack copies all four. Trying on a
// locked helmet and then choosing an owned bike therefore changes the ride's bike and not its
// helmet.
void UpgradeController_TW::UpdateOrgBikeVals() {
  const BikeUpgrade_Menu* preview = bikeUpgradeRef.get();
  if (!preview) return;
  const bool pack = currentCategoryIndex == Pack;
  if (pack || currentCategoryIndex == Bike) RideChoices::current_bike = preview->current_bikeMenu;
  if (pack || currentCategoryIndex == Jersey) RideChoices::current_jacket = preview->current_jacketMenu;
  if (pack || currentCategoryIndex == Helmet) RideChoices::current_helmet = preview->current_helmetMenu;
  if (pack || currentCategoryIndex == Pants) RideChoices::current_pant = preview->current_pantMenu;
}

// Besides answering, this starts the unlock of a locked item. The result tells whether the item
// was locked on entry: it is true even when the coins bought it during the call, and also when
// they fell short and nothing happened.
bool UpgradeController_TW::isItemLocked() {
  const int n = currentItemSelectedIndex;
  if (!locked(n)) return false;
  const Asked what{currentCategoryIndex, n};
  if (n == kNinthItem || n == kThirdItem) {
    // Remembered because the player may move to another item or category before the video ends.
    askedVideo_ = what;
    PluginManager::ShowRewardedVideoAd(n == kNinthItem ? RewardType_Pellam::NinthBike
                                                       : RewardType_Pellam::ThirdBike);
  } else if (n == kShareItem) {
    askedShare_ = what;
    PluginManager::NativeShare(NativeShare::FACEBOOK);
    // The wait stands in for an answer from the share. If ShareSuccess has run by then,
    // askedShare_ is empty and shareWaited does nothing.
    after(kShareWait, &UpgradeController_TW::shareWaited);
  } else if (StoreManager::GetCoins() >= price(currentCategoryIndex, n)) {
    BuyItemYes();
  }
  return true;
}

void UpgradeController_TW::BuyItemYes() {
  show(BuyAlert.get(), false);
  const int n = currentItemSelectedIndex;
  // Never charged for what is owned, nor without the coins.
  if (!locked(n) || n == kShareItem || n == kThirdItem || n == kNinthItem) return;
  // The price is read once, so the sum tested against the balance is the sum deducted.
  const int cost = price(currentCategoryIndex, n);
  if (StoreManager::GetCoins() < cost) return;
  StoreManager::DeductCoins(cost);
  unlock({currentCategoryIndex, n});
}

// The item must be 1 to kItems, since it indexes the flags directly. They are loaded afresh for
// the category asked for, which may not be the one on show; writing back itemsLocksStatus could
// store one category's flags under another's key.
void UpgradeController_TW::unlock(Asked what) {
  std::vector<int> flags = locks(what.category);
  flags[static_cast<size_t>(what.item - 1)] = 0;
  PlayerPrefManager::setIntArrayVal(lockKey(what.category), flags);
  PlayerPrefManager::setIntVal(StoreManager::LatestBikeShow, what.item);
  // Reload first, then repaint: if the item on show is the one just unlocked, the repaint sees it
  // as owned and also puts it on for the ride.
  getLocksStatus();
  checkLokStatsAndShowPrices(currentItemSelectedIndex);
}

void UpgradeController_TW::videoWatched(int item) {
  const bool third = item == kThirdItem;
  const std::string& key = third ? StoreManager::thirdBike : StoreManager::ninthBike;
  // A negative stored count starts again from 0, and the sum stops at the largest int instead of
  // wrapping.
  const int watched = saturatingAdd(std::max(0, PlayerPrefManager::getIntVal(key, 0)), 1);
  PlayerPrefManager::setIntVal(key, watched);
  // What was asked for, whatever is shown now; a video nobody asked for here unlocks the item of
  // its kind in the category on show.
  const Asked what =
      askedVideo_ && askedVideo_->item == item ? *askedVideo_ : Asked{currentCategoryIndex, item};
  if (watched >= (third ? kThirdVideos : kNinthVideos)) {
    show(BuyAlert.get(), false);
    askedVideo_.reset();
    unlock(what);
    return;
  }
  // The goal isn't reached yet, so only the number of videos left is refreshed; askedVideo_ is
  // kept for the next one.
  checkLokStatsAndShowPrices(currentItemSelectedIndex);
}

void UpgradeController_TW::shareWaited() {
  if (askedShare_) ShareSuccess();
}

void UpgradeController_TW::ShareSuccess() {
  show(BuyAlert.get(), false);
  // With no share pending, the item on show is taken. The request is cleared before the unlock so
  // that the timer can't grant it a second time.
  const Asked what = askedShare_.value_or(Asked{currentCategoryIndex, currentItemSelectedIndex});
  askedShare_.reset();
  if (what.item < 2 || what.item > kItems) return;
  unlock(what);
}

void UpgradeController_TW::BuyItemNo() { show(BuyAlert.get(), false); }
void UpgradeController_TW::showBuyAlert() { show(BuyAlert.get(), true); }

void UpgradeController_TW::CheckPNBtnsStatus() {
  // At least 1, because std::clamp needs its upper bound not below its lower. With no type buttons
  // both arrows are hidden; with ten, item 1 hides the back arrow and item 10 the next one.
  const int last = std::max(1, static_cast<int>(typeButtons.size()));
  currentItem = std::clamp(currentItem, 1, last);
  show(nxtBtn.get(), currentItem < last);
  show(PrevBtn.get(), currentItem > 1);
}

void UpgradeController_TW::updateTypeButtonSkins() {
  if (currentCategoryIndex < 0 || currentCategoryIndex >= kCategories) return;
  const auto& skins = buttonSkins[static_cast<size_t>(currentCategoryIndex)];
  for (size_t i = 0; i < typeButtons.size() && i < skins.size(); ++i)
    if (auto* b = typeButtons[i].get())
      if (auto* image = b->object().get<eng::ui::Image>()) image->texture = skins[i];
}

void UpgradeController_TW::resetTypeBtnsState() {
  for (auto& b : typeButtons)
    if (b) b->interactable = true;
}

void UpgradeController_TW::SetScrolValToStart() {
  if (auto* s = scroll.get()) s->setValue(0);
}

// One press of an arrow, with by as the signed step. isReady drops at once and returns after both
// waits, so presses during those two seconds are ignored rather than queued. At either end the
// number stays put, but the whole sequence still runs.
eng::Routine UpgradeController_TW::step(int by) {
  if (!isReady) co_return;
  isReady = false;
  const int last = std::max(1, static_cast<int>(typeButtons.size()));
  currentItem = std::clamp(currentItem + by, 1, last);
  // Announced before the wait, while the old item is still on show; the new one is chosen a second
  // later.
  itemStepped(object());
  co_await eng::wait(kStepWait);
  chooseItem(currentItem);
  CheckPNBtnsStatus();
  // From below where it stands: a panel of the page lives in the page's pixels.
  if (eng::Object* panel = Specifications.get())
    eng::tween::moveFrom(*panel, {.y = panel->local().position.y - kSpecsSlide, .time = 1, .local = true});
  co_await eng::wait(kStepWait);
  isReady = true;
}
