// The daily challenge's page and timer.
#include "game/menus/daily_challenge.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/menus/level_selection.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/menus/upgrade_page.h"
#include "game/progress/player_pref_manager.h"

namespace {

// One day, used both for the first opening time stored and for each one stored after an opening.
constexpr auto kDay = std::chrono::hours(24);

}  // namespace

// Runs on every enable of the timer. With nothing stored it only sets the flag and writes no time,
// so the first day's wait doesn't begin until ValidateDailyTime runs, which OpenUpgrade calls when
// the challenge is started.
void Daily_New::CheckAvailability() {
  // A stored time that can't be read back is no time: the challenge is open.
  if (!PlayerPrefManager::getDateVal(kKey)) {
    DailyChallengeTimer::DailyChallangeActive = true;
    return;
  }
  ValidateDailyTime();
}

// Opening and starting the next wait happen in the same call: once the stored time has passed, the
// flag turns true and a time 24 hours ahead is stored. A further call within that day therefore
// finds time left and turns the flag false again.
void Daily_New::ValidateDailyTime() {
  const auto now = object().engine().clock().now();
  auto opens = PlayerPrefManager::getDateVal(kKey);
  if (!opens) {
    opens = now + kDay;
    PlayerPrefManager::setDateVal(kKey, *opens);
  }
  remainingTime = *opens - now;
  if (remainingTime <= std::chrono::system_clock::duration::zero()) {
    DailyChallengeTimer::DailyChallangeActive = true;
    PlayerPrefManager::setDateVal(kKey, now + kDay);
    return;
  }
  DailyChallengeTimer::DailyChallangeActive = false;
  using std::chrono::duration_cast;
  // Each cast cuts off the fraction, and the larger parts are taken away before the next cast.
  // With 7,265 seconds left this gives 2, 1 and 5, written "2:1:5" without padding. A wait stored
  // just above reads "24:0:0".
  const auto hours = duration_cast<std::chrono::hours>(remainingTime);
  const auto minutes = duration_cast<std::chrono::minutes>(remainingTime - hours);
  const auto seconds = duration_cast<std::chrono::seconds>(remainingTime - hours - minutes);
  if (eng::ui::Text* text = timeTxt.get())
    text->text = fmt::format("{}:{}:{}", hours.count(), minutes.count(), seconds.count());
}

void DailyChallangePage_TW::pickLevel() {
  // One of the world's levels from the fifth up to the one before its last; a world too short
  // for that offers any of its levels, never one that isn't there.
  int lo = kFirstLevel, hi = levelsInWorld - 1;
  // With 7 levels the bounds stay 5 and 6. With 6 the upper one drops to 5, so they become 1 and
  // 7. The max keeps them apart, at 1 and 2, even for a count of zero.
  if (hi <= lo) lo = 1, hi = std::max(1, levelsInWorld) + 1;
  dailyChalLevel = object().engine().random().range(lo, hi);
  LevelSelection_Tarnwick::SelectedLevel = dailyChalLevel;
  // The pattern comes from the language table at run time, so the compiler can't check it: a
  // translation with a malformed placeholder throws here.
  if (eng::ui::Text* text = levelTxt.get())
    text->text = fmt::format(fmt::runtime(languageSetup::text("levelnumber")), dailyChalLevel);
  if (eng::ui::Text* text = prizeTxt.get())
    text->text = fmt::format(fmt::runtime(languageSetup::text("challengeprize")), prize);
}

void DailyChallangePage_TW::Open() {
  pickLevel();
  if (Menu_Tarnwick* menu = menuScriptRef ? menuScriptRef.get() : Menu_Tarnwick::instance.get())
    menu->Close();
  // Neither pop-up shows until the timer has decided.
  for (eng::Object* pop : {YesPop.get(), NoPop.get()})
    if (pop) pop->setActive(false);
  // The flag is read after this delay and not now, so that the timer can validate first.
  after(kCheckDelay, &DailyChallangePage_TW::CheckPosibility);
  object().setActive(true);
}

void DailyChallangePage_TW::onEnable() {
  Menu_Tarnwick::IsMultiPlayer = false;
  SelectWorld_TW::selectedWorld = kChallengeWorld;
  for (const auto& ref : objectsType1)
    if (eng::Object* o = ref.get()) {
      // A tween still running from an earlier showing would drive the same object as the new one,
      // so it is stopped first.
      eng::tween::stop(*o);
      eng::tween::moveFrom(*o, {.y = o->local().position.y + val, .time = kSlide, .local = true});
    }
  for (const auto& ref : objectsType2)
    if (eng::Object* o = ref.get()) {
      eng::tween::stop(*o);
      eng::tween::scaleFrom(*o, {.scale = eng::vec3(0), .time = kGrow, .delay = kGrowDelay});
    }
  for (const auto& ref : objectsType3)
    if (eng::Object* o = ref.get()) {
      eng::tween::stop(*o);
      eng::tween::fadeFrom(*o, {.alpha = 0, .time = kFade});
    }
}

void DailyChallangePage_TW::CheckPosibility() {
  const bool open = DailyChallengeTimer::DailyChallangeActive;
  if (eng::Object* yes = YesPop.get()) yes->setActive(open);
  if (eng::Object* no = NoPop.get()) no->setActive(!open);
}

void DailyChallangePage_TW::OpenUpgrade() {
  // A play key pressed before the pop-up decided, or after the challenge closed, starts nothing.
  if (!DailyChallengeTimer::DailyChallangeActive || !YesPop || !YesPop->activeInHierarchy()) return;
  // Must follow the check of the flag above, because this call normally turns the flag false as it
  // starts or finds the day's wait. The start goes ahead whatever it finds.
  if (Daily_New* timer = dailyTimerRef.get()) timer->ValidateDailyTime();
  isDailyChalLevelPlaying = true;
  SelectWorld_TW::selectedWorld = kChallengeWorld;
  // Written again because a tile of the level row in focus writes the same static after pickLevel
  // has set it.
  LevelSelection_Tarnwick::SelectedLevel = dailyChalLevel;
  if (UpgradePage_Tarnwick* upgrade =
          upgradeScriptRef ? upgradeScriptRef.get() : UpgradePage_Tarnwick::instance.get())
    upgrade->GotoLvlFromWC();
}

void DailyChallangePage_TW::Close() {
  // A page closed within the delay would otherwise still have its pop-ups switched while hidden.
  cancel(&DailyChallangePage_TW::CheckPosibility);
  object().setActive(false);
}

void DailyChallangePage_TW::OpenMenu() {
  Close();
  if (Menu_Tarnwick* menu = Menu_Tarnwick::instance.get()) menu->Open(0);
}
