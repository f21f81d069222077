// The main menu page: first-run seeding, its entrance, the daily bonus offer and its openers.
#include "game/menus/menu_tarnwick.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "game/menus/level_selection.h"
#include "game/menus/menu_popups.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"
#include "game/progress/daily_bonus_timer.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/services/plugin_manager.h"

namespace {

constexpr int kBonusDays = 30;
constexpr float kSlideTime = 2;            // s
constexpr float kSlideShare = 0.2f;        // of the screen's height
constexpr float kSeenAfter = 2;            // s after the entrance's delay
constexpr float kSignInFlagsEvery = 2.5f;  // s
constexpr const char* kFirstTime = "PlayingForFirstTime";

}  // namespace

// An entry of 0 marks a day as open and 1 a day not open yet, so only index 0 is changed. The
// member `day` starts out with this result.
std::vector<int> Menu_Tarnwick::firstRunDays() {
  std::vector<int> days(kBonusDays, 1);
  days[0] = 0;
  return days;
}

void Menu_Tarnwick::onCreate() {
  instance = this;
  // Each key is written only when it is absent, so a returning player's coins, bonus days and
  // bonus index survive later starts.
  if (!PlayerPrefManager::hasKey(StoreManager::SavedGameCoins))
    PlayerPrefManager::setIntVal(StoreManager::SavedGameCoins, 0);
  if (PlayerPrefManager::hasKey(StoreManager::DailyBonusData)) {
    day = PlayerPrefManager::getIntArrayVal(StoreManager::DailyBonusData, 1, kBonusDays);
  } else {
    // `day` still holds firstRunDays() at this point, so that pattern is what the first run
    // stores.
    PlayerPrefManager::setIntArrayVal(StoreManager::DailyBonusData, day);
  }
  if (!PlayerPrefManager::hasKey(StoreManager::DailyBonusIndex))
    PlayerPrefManager::setIntVal(StoreManager::DailyBonusIndex, 0);
}

void Menu_Tarnwick::onStart() {
  if (eng::Object* page = DailyBonusPage.get()) page->setActive(false);
  signInFromLB = signInFromAch = false;
  // Open slides its parts by this distance, so it replaces the default before a slide uses it: a
  // logical height of 1000 gives 200 px.
  moveValue = kSlideShare * eng::engine().logicalSize().y;
  changeSignInSkin();
  // On the run's first visit the 3D menu's intro plays first, and it opens the page.
  if (!QZ_Menu::isFromNextscene) Close();
  after(kDailyPageDelay, &Menu_Tarnwick::ShowDailyPage);
  PluginManager::RequestRewardedVideoAd();
}

// Schedules itself again at the end, so the one call from onStart keeps the flags being cleared
// every 2.5 s.
void Menu_Tarnwick::changeSignInSkin() {
  signInFromLB = signInFromAch = false;
  after(kSignInFlagsEvery, &Menu_Tarnwick::changeSignInSkin);
}

void Menu_Tarnwick::slideIn(const std::vector<eng::Ref<eng::Object>>& objects, float by, float delay) const {
  for (const auto& ref : objects) {
    eng::Object* o = ref.get();
    if (!o) continue;
    // A slide left over from an earlier Open would fight the new one, so it is stopped before the
    // position is read. With `by` 200 and a local y of 40 the part starts at 240 and comes to rest
    // at 40; a negative `by` starts it below.
    eng::tween::stop(*o);
    eng::tween::moveFrom(
        *o, {.y = o->local().position.y + by, .time = kSlideTime, .delay = delay, .local = true});
  }
}

void Menu_Tarnwick::Open(float delay) {
  object().setActive(true);
  // At a count of 3 the button still shows, at 4 it is hidden. The size check guards entry 5 in a
  // list of fewer than six parts.
  if (PlayerPrefManager::getIntVal(StoreManager::FreeCoinsCount, 0) > kFreeCoinsActions &&
      objectsType1.size() > kFreeCoinsButton)
    if (eng::Object* freeCoins = objectsType1[kFreeCoinsButton].get()) freeCoins->setActive(false);
  slideIn(objectsType1, moveValue, delay);
  slideIn(objectsType2, -moveValue, delay);
  if (eng::Object* set = menuSet.get()) set->setActive(true);
  // The slide also lasts 2 s after the delay, so the visit is marked just as the parts come to
  // rest.
  after(delay + kSeenAfter, &Menu_Tarnwick::checkAuthentication);
}

void Menu_Tarnwick::Close() {
  object().setActive(false);
  IsMultiPlayer = false;
}

// False as well while a parent of the page is hidden, even if the page itself is active.
bool Menu_Tarnwick::isMenuOpen() const { return object().activeInHierarchy(); }

void Menu_Tarnwick::checkAuthentication() {
  if (!PlayerPrefManager::hasKey(kFirstTime)) PlayerPrefManager::setIntVal(kFirstTime, 1);
}

// The index goes up as the page is offered, without waiting for the player to take the bonus.
void Menu_Tarnwick::ShowDailyPage() {
  if (DailyBonusTimer::CheckDailyCoins() <= 0) return;
  if (eng::Object* page = DailyBonusPage.get()) page->setActive(true);
  PlayerPrefManager::setIntVal(StoreManager::DailyBonusIndex,
                               PlayerPrefManager::getIntVal(StoreManager::DailyBonusIndex, 0) + 1);
}

void Menu_Tarnwick::OpenWorldSelection(bool isMultiPlayer) {
  Close();
  if (isMultiPlayer) return;
  if (SelectWorld_TW* page = selectWorldRef.get()) page->Open();
}

void Menu_Tarnwick::OpenLevelSelection() {
  Close();
  if (LevelSelection_Tarnwick* page = lvlSelection.get()) page->Open();
}

void Menu_Tarnwick::OpenSettings() {
  Close();
  if (Settings_Tarnwick* page = settingsRef.get()) page->Open();
}

void Menu_Tarnwick::OpenUserLevels() {
  if (eng::Object* hub = userLevelsScriptRef.get()) hub->sendMessage("Open");
  // The page is not closed here, so the flag that Close would clear is cleared by hand.
  IsMultiPlayer = false;
}

void Menu_Tarnwick::GotoScene() { eng::engine().loadScene(names::kSceneEditor); }

void Menu_Tarnwick::showAchivs() { PluginManager::ShowAcheivments(); }

void Menu_Tarnwick::showLBs() { PluginManager::ShowLeaderboard(); }

void Menu_Tarnwick::MoreGames() { PluginManager::MoreGames(); }

void Menu_Tarnwick::SignInOrOut() { signInFromLB = signInFromAch = false; }

void Menu_Tarnwick::ShowSavedGame() { spdlog::debug("---savedgames click-----"); }
