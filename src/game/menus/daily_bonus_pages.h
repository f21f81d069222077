// The two daily coin pages: the daily bonus that the menu offers when a claim is due (500 coins)
// and the eight-day coin page opened from the menu (1000 rising to 5000), each a calendar of days
// with the claimed ones ticked and the next one marked.
#pragma once

#include <memory>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Texture;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

class Menu_Tarnwick;

/// The colours of a calendar's days: the one to claim next stands out.
struct CalendarColours {
  eng::vec4 claimed{0.5f, 0.5f, 0.5f, 1}, next{1}, ahead{0.5f, 0.5f, 0.5f, 1};
  eng::vec4 words{1}, nextWords{1};
};

/// One day of a calendar: its plate, the tick shown once it is claimed, and its words.
class dailyBonusObj_TW : public eng::Behaviour {
 public:
  enum class Day { Claimed, Next, Ahead };
  eng::Ref<eng::ui::Image> tick;     // the claimed mark
  eng::Ref<eng::ui::Image> thisImg;  // the day's plate
  eng::Ref<eng::ui::Image> icon;     // a coin once the day is reached, a lock before
  eng::Ref<eng::ui::Text> dayText;   // "DAY 3"
  eng::Ref<eng::ui::Text> amountText;

  void show(Day day, const CalendarColours& colours);
};

/// The daily bonus page: 500 coins a claim, then the claimed animation and the page goes.
class DailyBonus : public eng::Behaviour {
 public:
  static constexpr float kShrink = 0.3f;       // s for the days, then the button, to go
  static constexpr float kButtonDelay = 0.2f;  // s
  static constexpr float kRewardGrow = 0.5f;   // s
  static constexpr float kRewardDelay = 0.5f;  // s
  static constexpr float kPageShrink = 0.5f;   // s
  static constexpr float kPageDelay = 2;       // s after the claim

  static inline eng::Ref<DailyBonus> Instance;
  /// The claim count when the page last opened; the menu reads it.
  static inline int CurrentDay = 0;

  std::vector<eng::Ref<dailyBonusObj_TW>> GiftBox;  // day 1 first
  std::shared_ptr<eng::Texture> Lock, Unlcok;       // a day still ahead, a day reached
  eng::Ref<eng::ui::Text> RewardMoneyText;          // "YOU WON 500", shown after a claim
  eng::Ref<eng::Object> BonusDiplayAmount, ClaimButton;
  CalendarColours colours;
  std::vector<int> days;  // the stored day flags

  void ClaimTheBonus();
  void isClaimed(int coins);
  void CloseDailyBonus();

 protected:
  void onCreate() override { Instance = this; }
  void onEnable() override;

 private:
  bool claimed_ = false;  // on this showing: a second tap pays nothing and starts nothing
};

/// The eight-day coin page: a rising amount a day, the claimed days ticked.
class DailyBonus_TW : public eng::Behaviour {
 public:
  static constexpr float kSlide = 1.5f;       // s
  static constexpr float kGrow = 1;           // s
  static constexpr float kGrowDelay = 0.5f;   // s before the first of the second group
  static constexpr float kGrowStep = 0.2f;    // s between the next ones
  static constexpr float kFade = 1;           // s
  static constexpr float kCloseDelay = 0.5f;  // s after a claim

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  std::vector<eng::Ref<eng::Object>> objectsType1, objectsType2, objectsType3;
  std::vector<eng::Ref<dailyBonusObj_TW>> objects;  // day 1 first
  /// The claim button while a claim is due; the words that say when to come back otherwise.
  eng::Ref<eng::Object> ClaimButton, NothingDue;
  CalendarColours colours;
  float val = 1000;  // px the first group slides down from

  void Open();
  void Close();
  void OpenMenu();
  void ClaimBonus();

 protected:
  void onEnable() override;

 private:
  void showDays();
  bool claimed_ = false;
};
