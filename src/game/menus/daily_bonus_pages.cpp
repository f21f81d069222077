// The daily pages' calendars, claims and animations. Both pages paint their days alike: the days
// claimed so far ticked, the next one marked, the rest waiting.
#include "game/menus/daily_bonus_pages.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/menus/menu_tarnwick.h"
#include "game/progress/daily_bonus_timer.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

namespace {

/// What a day is, when `claims` days have been claimed: the next one stands out only while it can
/// be claimed now.
dailyBonusObj_TW::Day dayAt(size_t day, int claims, bool due) {
  // A negative count is raised to 0 before the cast, or it would become a huge number and every
  // day would look claimed. With 2 claims, days 0 and 1 are Claimed, and day 2 is Next while a
  // bonus is due, otherwise Ahead like the days after it.
  const auto claimed = static_cast<size_t>(std::max(0, claims));
  if (day < claimed) return dailyBonusObj_TW::Day::Claimed;
  return day == claimed && due ? dailyBonusObj_TW::Day::Next : dailyBonusObj_TW::Day::Ahead;
}

// Days count from 0 inside and from 1 on screen. The pattern comes from the language table at run
// time, so it needs fmt::runtime, and fmt throws if the pattern is malformed.
std::string dayWords(size_t day) { return fmt::format(fmt::runtime(languageSetup::text("day")), day + 1); }

/// Back to how the page was composed, after a claim's animation left it shrunk.
void standWhole(eng::Object* o) {
  if (!o) return;
  // Stopped before the scale is set, since a tween still running would write over it.
  eng::tween::stop(*o);
  o->setLocalScale(eng::vec3(1));
}

void setInteractable(eng::Object* button, bool on) {
  if (!button) return;
  if (auto* b = button->get<eng::ui::Button>()) b->interactable = on;
}

}  // namespace

void dailyBonusObj_TW::show(Day day, const CalendarColours& colours) {
  // Next takes its own colours for both plate and words; the other two states differ in the plate
  // and the tick but share the word colour.
  const bool next = day == Day::Next;
  if (eng::ui::Image* plate = thisImg.get())
    plate->colour = next ? colours.next : day == Day::Claimed ? colours.claimed : colours.ahead;
  if (eng::ui::Image* mark = tick.get()) mark->object().setActive(day == Day::Claimed);
  for (eng::ui::Text* words : {dayText.get(), amountText.get()})
    if (words) words->colour = next ? colours.nextWords : colours.words;
}

void DailyBonus::onEnable() {
  // The page is reused, so each showing undoes the last claim: the flag, the scales and the
  // button.
  claimed_ = false;
  standWhole(&object());
  days = PlayerPrefManager::getIntArray(StoreManager::DailyBonusData);
  const int claims = DailyBonusTimer::GetCurrentDay();
  const bool due = DailyBonusTimer::CheckDailyCoins() > 0;
  for (size_t i = 0; i < GiftBox.size(); ++i) {
    dailyBonusObj_TW* box = GiftBox[i].get();
    if (!box) continue;
    standWhole(&box->object());
    // A day ahead is locked unless its stored flag is clear, as the first day's is.
    const bool locked = i < days.size() && days[i] != 0 && static_cast<int>(i) > claims;
    // With 2 claims and all flags set, boxes 0 to 2 show the open picture and the lock starts at
    // box 3. A box past the end of the stored flags is never locked.
    if (eng::ui::Image* icon = box->icon.get()) icon->texture = locked ? Lock : Unlcok;
    if (eng::ui::Text* words = box->dayText.get()) words->text = dayWords(i);
    box->show(dayAt(i, claims, due), colours);
  }
  standWhole(BonusDiplayAmount.get());
  standWhole(ClaimButton.get());
  setInteractable(ClaimButton.get(), true);
  if (eng::ui::Text* reward = RewardMoneyText.get()) {
    eng::tween::stop(reward->object());
    // Hidden by scale rather than by its active flag, because isClaimed grows it from here to full
    // size.
    reward->object().setLocalScale(eng::vec3(0));
  }
  CurrentDay = claims;
}

void DailyBonus::ClaimTheBonus() {
  if (claimed_) return;
  // Set before the coins are asked for, so another press during the closing animation pays nothing
  // more.
  claimed_ = true;
  setInteractable(ClaimButton.get(), false);
  const int coins = DailyBonusTimer::AddDailyCoins();
  // Nothing due pays nothing, with no toast of "0 added": the page just goes.
  if (coins == 0) {
    CloseDailyBonus();
    return;
  }
  StoreManager::AddCoins(coins, true);
  // Read again after AddDailyCoins so that the repaint uses the current count. `due` is passed as
  // false, so no day is marked as next.
  const int claims = DailyBonusTimer::GetCurrentDay();
  for (size_t i = 0; i < GiftBox.size(); ++i)
    if (dailyBonusObj_TW* box = GiftBox[i].get()) box->show(dayAt(i, claims, false), colours);
  isClaimed(coins);
}

// Plays the closing sequence for a payment that has already been made. The boxes, the amount and
// the button shrink, the reward text grows, and the page's own tween comes last in the code
// because its completion is what hides the page.
void DailyBonus::isClaimed(int coins) {
  using eng::tween::scaleTo;
  for (const auto& box : GiftBox)
    if (box) scaleTo(box->object(), {.scale = eng::vec3(0), .time = kShrink});
  for (eng::Object* o : {BonusDiplayAmount.get(), ClaimButton.get()})
    if (o) scaleTo(*o, {.scale = eng::vec3(0), .time = kShrink, .delay = kButtonDelay});
  if (eng::ui::Text* reward = RewardMoneyText.get()) {
    reward->text = fmt::format(fmt::runtime(languageSetup::text("youwon")), coins);
    scaleTo(reward->object(), {.scale = eng::vec3(1), .time = kRewardGrow, .delay = kRewardDelay});
  }
  scaleTo(object(), {.scale = eng::vec3(0),
                     .time = kPageShrink,
                     .delay = kPageDelay,
                     .onComplete = {this, &DailyBonus::CloseDailyBonus}});
}

void DailyBonus::CloseDailyBonus() {
  // Reached from the animation's end and also directly when nothing was due.
  cancel(&DailyBonus::CloseDailyBonus);
  object().setActive(false);
}

void DailyBonus_TW::onEnable() {
  claimed_ = false;
  const bool due = RCCoins::CheckDailyCoins() > 0;
  // The claim button and the waiting note take turns: exactly one is asked to show, by whether
  // coins are due.
  if (eng::Object* claim = ClaimButton.get()) claim->setActive(due);
  if (eng::Object* wait = NothingDue.get()) {
    wait->setActive(!due);
    // Picks between two notes for a day without a bonus: once the count reaches kMaxClaims there
    // is nothing to come back for.
    const bool allTaken = RCCoins::GetCurrentDay() >= DailyClaims::kMaxClaims;
    if (auto* words = wait->getInChildren<eng::ui::Text>())
      words->text = languageSetup::text(allTaken ? "alldaysclaimed" : "comebacktomorrow");
  }
  setInteractable(ClaimButton.get(), true);
  showDays();
  for (const auto& ref : objectsType1)
    if (eng::Object* o = ref.get()) {
      // The old slide is stopped before the position is read for the new one.
      eng::tween::stop(*o);
      eng::tween::moveFrom(*o, {.y = o->local().position.y + val, .time = kSlide, .local = true});
    }
  for (size_t k = 0; k < objectsType2.size(); ++k)
    if (eng::Object* o = objectsType2[k].get()) {
      eng::tween::stop(*o);
      // Grows in one after another by slot, so an empty slot still leaves its gap of kGrowStep in
      // the sequence.
      eng::tween::scaleFrom(
          *o,
          {.scale = eng::vec3(0), .time = kGrow, .delay = kGrowDelay + kGrowStep * static_cast<float>(k)});
    }
  for (const auto& ref : objectsType3)
    if (eng::Object* o = ref.get()) {
      eng::tween::stop(*o);
      eng::tween::fadeFrom(*o, {.alpha = 0, .time = kFade});
    }
}

// Reads the count and the due coins afresh, so the same painting serves the page's opening and the
// moment after a claim.
void DailyBonus_TW::showDays() {
  const int claims = RCCoins::GetCurrentDay();
  const bool due = RCCoins::CheckDailyCoins() > 0;
  for (size_t i = 0; i < objects.size(); ++i)
    if (dailyBonusObj_TW* day = objects[i].get()) {
      if (eng::ui::Text* words = day->dayText.get()) words->text = dayWords(i);
      day->show(dayAt(i, claims, due), colours);
    }
}

void DailyBonus_TW::Open() { object().setActive(true); }

void DailyBonus_TW::Close() {
  cancel(&DailyBonus_TW::Close);
  object().setActive(false);
}

void DailyBonus_TW::OpenMenu() {
  Close();
  // A menu set on the page comes first; otherwise the shared instance is used, and with neither
  // the page just closes.
  if (Menu_Tarnwick* menu = menuScriptRef ? menuScriptRef.get() : Menu_Tarnwick::instance.get())
    menu->Open(0);
}

void DailyBonus_TW::ClaimBonus() {
  if (claimed_) return;
  const int coins = RCCoins::AddDailyCoins();
  // Leaves before the flag is set, so a press that pays nothing neither uses up the claim nor
  // disables the button.
  if (coins == 0) return;
  claimed_ = true;
  setInteractable(ClaimButton.get(), false);
  StoreManager::AddCoins(coins, true);
  // Follows AddDailyCoins, so the repaint works from the state after the claim.
  showDays();
  // The page stays up for kCloseDelay, which leaves the repainted days in view before it closes by
  // itself. Close cancels this waiting call when the page is closed earlier.
  after(kCloseDelay, &DailyBonus_TW::Close);
}
