// The menu's reward pages: the daily bonus, the eight-day coins, the daily challenge and the free
// coins, hidden until opened, and the three social reward buttons.
#pragma once

#include "content/ui/theme.h"
#include "engine/scene/ref.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

class DailyBonus;
class DailyBonus_TW;
class DailyChallangePage_TW;
class FreecoinsPage;
class SocialButtonEvents;

namespace content {

/// The pages, for the menu to open: each shows with its object, or through the operation named.
struct RewardPages {
  eng::Ref<DailyBonus> dailyBonus;                 // "DailyBonusPage": the one offered when due
  eng::Ref<DailyBonus_TW> dailyRewards;            // "DailyRewardsPage": Open, Close, OpenMenu
  eng::Ref<DailyChallangePage_TW> dailyChallenge;  // "DailyChallengePage": Open, OpenMenu
  eng::Ref<FreecoinsPage> freeCoins;               // "FreeCoinsPage": shows with its object
  eng::Ref<SocialButtonEvents> social;             // drives the buttons of composeSocialButtons
};

/// Composes the pages on a canvas of their own, all hidden.
RewardPages composeRewardPages(eng::Engine& engine);

/// The like, subscribe and follow buttons in a column at `place` in `parent` (the menu page).
void composeSocialButtons(eng::Object& parent, const ui::Place& place, SocialButtonEvents& social);

}  // namespace content
