// Composing the reward pages from the theme's widgets.
#include "content/pages/reward_pages.h"

#include <fmt/format.h>

#include "content/levels/campaign_levels.h"
#include "content/ui/canvas_orders.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/level_complete_page.h"
#include "game/menus/daily_bonus_pages.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/free_coins_page.h"
#include "game/menus/social_button_events.h"
#include "game/progress/coins_status.h"
#include "game/progress/daily_bonus_timer.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec3;
using eng::vec4;
using namespace ui;

constexpr vec2 kBackSize{96, 80};
constexpr vec2 kClaimSize{320, 90};
constexpr float kButtonsY = -292;  // px below the screen's middle
// Only the first eight days of a timer's table can ever be claimed, so a calendar shows those.
constexpr int kDaysShown = DailyClaims::kMaxClaims;

CalendarColours calendarColours() {
  return {.claimed = colour::kSecondary,
          .next = colour::kAction,
          .ahead = vec4(vec3(colour::kSecondary), 0.55f),
          .words = colour::kText,
          .nextWords = colour::kInk};
}

/// The wallet in the top right corner, as on every page that pays.
void wallet(Object& page) {
  auto& amount = coinCounter(page, "Coins", menuWallet());
  amount.object().add<CoinsStatus>();
}

/// One day of a calendar: its words above, a coin (or lock) and its amount, a tick once claimed.
dailyBonusObj_TW& calendarDay(Object& parent, int day, vec2 at, vec2 size, int coins) {
  Object& o = group(parent, fmt::format("Day{}", day + 1), {.at = at, .size = size});
  auto& tile = o.add<dailyBonusObj_TW>();
  auto& plate = ui::plate(o, "Plate", "rounded", fill());
  plate.slant = kSlant;
  tile.thisImg = &plate;
  tile.dayText = &label(o, "Day", "", {.anchor = {0.5f, 1}, .at = {0, -22}, .size = {size.x - 16, 30}},
                        TextKind::Heading, 22);
  tile.icon = &picture(o, "Coin", "coin", {.at = {0, 4}, .size = vec2(std::min(size.x, size.y) * 0.36f)});
  auto& amount = label(o, "Amount", "", {.anchor = {0.5f, 0}, .at = {0, 24}, .size = {size.x - 12, 34}},
                       TextKind::Number, 26);
  amount.text = std::to_string(coins);
  tile.amountText = &amount;
  // The tick sits on a yellow badge over the corner, readable on every plate and clear of the words.
  auto& badge =
      ui::plate(o, "Tick", "badge", {.anchor = {1, 1}, .at = {-4, 14}, .size = vec2(40)}, colour::kAction);
  picture(badge.object(), "Icon", "icon_tick", {.size = vec2(26)}, colour::kInk);
  tile.tick = &badge;
  badge.object().setActive(false);
  return tile;
}

/// The daily bonus that the menu offers when a claim is due.
DailyBonus& dailyBonusPage(Object& pages) {
  Object& o = page(pages, "DailyBonusPage");
  shade(o);
  auto& bonus = o.add<DailyBonus>();
  bonus.colours = calendarColours();
  bonus.Lock = pictureTexture("icon_lock");
  bonus.Unlcok = pictureTexture("coin");
  Object& panel = framedPanel(o, "dailybonus", {780, 380}, 30);
  constexpr vec2 kDay{160, 130};
  constexpr int kColumns = 4;
  for (int d = 0; d < kDaysShown; ++d) {
    const float x = (static_cast<float>(d % kColumns) - (kColumns - 1) / 2.0f) * (kDay.x + 18);
    const float y = d < kColumns ? 68 : -80;
    const int coins = DailyBonusTimer::daycoins[static_cast<size_t>(d)];
    bonus.GiftBox.emplace_back(&calendarDay(panel, d, {x, y}, kDay, coins));
  }
  auto& won = label(o, "RewardMoneyText", "", {.at = {0, 30}, .size = {700, 110}}, TextKind::Title, 80,
                    colour::kAction);
  won.style.wrap = false;
  bonus.RewardMoneyText = &won;
  Object& amount = group(o, "BonusAmount", {.at = {-230, kButtonsY + 60}, .size = {220, 70}});
  plate(amount, "Frame", "frame", fill(), colour::kAction).slant = kSlant;
  picture(amount, "Coin", "coin", {.at = {-64, 0}, .size = vec2(44)});
  label(amount, "Amount", "", {.at = {26, 0}, .size = {130, 52}}, TextKind::Number, 36, colour::kAction)
      .text = "+" + std::to_string(DailyBonusTimer::daycoins[0]);
  bonus.BonusDiplayAmount = &amount;
  bonus.ClaimButton = &button(o, "ClaimBtn", {.at = {80, kButtonsY + 60}, .size = kClaimSize},
                              {.kind = ButtonKind::Action,
                               .labelKey = "claim",
                               .onClick = {&bonus, &DailyBonus::ClaimTheBonus},
                               .keys = {Key::Enter}})
                           .object();
  button(o, "CloseBtn", {.anchor = {0, 1}, .at = {70, -52}, .size = kBackSize},
         {.icon = "icon_close", .onClick = {&bonus, &DailyBonus::CloseDailyBonus}});
  wallet(o);
  return bonus;
}

/// The eight-day coins: one row of days, the amounts rising.
DailyBonus_TW& dailyRewardsPage(Object& pages) {
  Object& o = page(pages, "DailyRewardsPage");
  shade(o);
  auto& rewards = o.add<DailyBonus_TW>();
  rewards.colours = calendarColours();
  Object& panel = framedPanel(o, "dailyrewards", {1140, 300}, 40);
  constexpr vec2 kDay{124, 190};
  for (int d = 0; d < kDaysShown; ++d) {
    const float x = (static_cast<float>(d) - (kDaysShown - 1) / 2.0f) * (kDay.x + 12);
    const int coins = RCCoins::daycoins[static_cast<size_t>(d)];
    auto& day = calendarDay(panel, d, {x, -12}, kDay, coins);
    rewards.objects.emplace_back(&day);
    rewards.objectsType2.emplace_back(&day.object());
  }
  auto& claim = button(o, "ClaimBtn", {.at = {0, kButtonsY + 40}, .size = kClaimSize},
                       {.kind = ButtonKind::Action,
                        .labelKey = "claim",
                        .onClick = {&rewards, &DailyBonus_TW::ClaimBonus},
                        .keys = {Key::Enter}});
  rewards.ClaimButton = &claim.object();
  Object& wait = group(o, "NothingDue", {.at = {0, kButtonsY + 40}, .size = {700, 70}});
  plate(wait, "Plate", "rounded", fill(), vec4(vec3(colour::kInk), 0.85f));
  label(wait, "Words", "", {.size = {660, 56}}, TextKind::Heading, 32, colour::kMuted).style.wrap = false;
  rewards.NothingDue = &wait;
  button(o, "BackBtn", {.anchor = {0, 1}, .at = {70, -52}, .size = kBackSize},
         {.icon = "icon_back", .onClick = {&rewards, &DailyBonus_TW::OpenMenu}});
  wallet(o);
  rewards.objectsType1 = {&panel};
  rewards.objectsType3 = {&claim.object()};
  return rewards;
}

/// The daily challenge: the level picked and its prize, or the time until the next one.
DailyChallangePage_TW& dailyChallengePage(Object& pages) {
  Object& o = page(pages, "DailyChallengePage");
  shade(o);
  auto& challenge = o.add<DailyChallangePage_TW>();
  auto& timer = o.add<Daily_New>();
  challenge.dailyTimerRef = &timer;
  const auto& tracks = campaignTracks();
  if (!tracks.empty()) challenge.levelsInWorld = static_cast<int>(tracks.front().size());
  Object& panel = framedPanel(o, "dailychallenge", {640, 300}, 40);

  Object& yes = group(o, "YesPop", fill());
  picture(yes, "Flag", "icon_flag", {.at = {0, 108}, .size = vec2(52)}, colour::kAction);
  challenge.levelTxt =
      &label(yes, "Level", "", {.at = {0, 44}, .size = {560, 84}}, TextKind::Title, 64, colour::kAction);
  Object& prize = group(yes, "Prize", {.at = {0, -44}, .size = {560, 70}});
  plate(prize, "Plate", "row_plate", fill()).slant = kSlant;
  picture(prize, "Coin", "coin", {.anchor = {0, 0.5f}, .at = {40, 0}, .size = vec2(40)});
  challenge.prizeTxt = &label(prize, "Words", "", {.at = {22, 0}, .size = {470, 56}}, TextKind::Body, 28);
  challenge.prize = LevelComplte_Tarnwick::kFinishCoins;
  button(yes, "StartBtn", {.at = {0, kButtonsY + 40}, .size = kClaimSize},
         {.kind = ButtonKind::Action,
          .icon = "icon_play",
          .labelKey = "play",
          .onClick = {&challenge, &DailyChallangePage_TW::OpenUpgrade},
          .keys = {Key::Enter}});
  yes.setActive(false);
  challenge.YesPop = &yes;

  Object& no = group(o, "NoPop", fill());
  label(no, "Caption", "nextchallenge", {.at = {0, 96}, .size = {560, 50}}, TextKind::Heading, 32,
        colour::kMuted);
  Object& clock = group(no, "Clock", {.at = {0, 6}, .size = {440, 110}});
  plate(clock, "Frame", "frame", fill(), colour::kStats).slant = kSlant;
  picture(clock, "Icon", "icon_stopwatch", {.at = {-150, 0}, .size = vec2(60)}, colour::kStats);
  auto& left = label(clock, "Time", "", {.at = {40, 0}, .size = {300, 90}}, TextKind::Number, 64);
  left.style.wrap = false;
  timer.timeTxt = &left;
  no.setActive(false);
  challenge.NoPop = &no;

  button(o, "BackBtn", {.anchor = {0, 1}, .at = {70, -52}, .size = kBackSize},
         {.icon = "icon_back", .onClick = {&challenge, &DailyChallangePage_TW::OpenMenu}});
  wallet(o);
  challenge.objectsType1 = {&panel};
  return challenge;
}

/// One of the free coins actions: the service, what to do there, and the coins it pays.
Object& freeCoinsAction(Object& panel, const char* name, const char* service, const char* actionKey, vec2 at,
                        eng::Callback<> onClick) {
  auto& b = button(panel, name, {.at = at, .size = {330, 112}}, {.onClick = std::move(onClick)});
  Object& o = b.object();
  auto& brand =
      label(o, "Service", "", {.anchor = {0, 0.5f}, .at = {26, 24}, .size = {190, 38}, .pivot = {0, 0.5f}},
            TextKind::Caption, 24, colour::kMuted);
  brand.text = service;
  brand.style.align = eng::Align::Left;
  auto& action = label(o, "Action", actionKey,
                       {.anchor = {0, 0.5f}, .at = {26, -12}, .size = {190, 44}, .pivot = {0, 0.5f}},
                       TextKind::Heading, 32);
  action.style.align = eng::Align::Left;
  action.style.wrap = false;
  Object& reward = group(o, "Reward", {.anchor = {1, 0.5f}, .at = {-62, 4}, .size = {100, 80}});
  picture(reward, "Coin", "coin", {.at = {0, 14}, .size = vec2(40)});
  label(reward, "Amount", "", {.at = {0, -24}, .size = {100, 34}}, TextKind::Number, 26, colour::kAction)
      .text = "+" + std::to_string(FreecoinsPage::kReward);
  return o;
}

FreecoinsPage& freeCoinsPage(Object& pages) {
  Object& o = page(pages, "FreeCoinsPage");
  shade(o);
  auto& free = o.add<FreecoinsPage>();
  Object& panel = framedPanel(o, "freecoins", {760, 360}, 30);
  label(panel, "Hint", "freecoinshint", {.anchor = {0.5f, 1}, .at = {0, -62}, .size = {680, 40}},
        TextKind::Body, 26, colour::kMuted);
  free.Fb_Btn = &freeCoinsAction(panel, "FacebookBtn", "FACEBOOK", "like", {-174, 28},
                                 {&free, &FreecoinsPage::LikeonFaceBook});
  free.Subscribe_Btn = &freeCoinsAction(panel, "YoutubeBtn", "YOUTUBE", "subscribe", {174, 28},
                                        {&free, &FreecoinsPage::SubscribeYoutube});
  free.Follow_Btn = &freeCoinsAction(panel, "InstagramBtn", "INSTAGRAM", "follow", {-174, -104},
                                     {&free, &FreecoinsPage::FollowInstagram});
  free.DownloadBtn = &freeCoinsAction(panel, "TwitterBtn", "TWITTER", "follow", {174, -104},
                                      {&free, &FreecoinsPage::DownloadFreegame});
  button(o, "CloseBtn", {.anchor = {0, 1}, .at = {70, -52}, .size = kBackSize},
         {.icon = "icon_close", .onClick = {&free, &FreecoinsPage::HideFreegamePage}});
  wallet(o);
  return free;
}

}  // namespace

RewardPages composeRewardPages(eng::Engine& e) {
  Object& pages = canvas(e, "RewardPages", canvas_order::kRewardPages);
  RewardPages made;
  made.dailyBonus = &dailyBonusPage(pages);
  made.dailyRewards = &dailyRewardsPage(pages);
  made.dailyChallenge = &dailyChallengePage(pages);
  made.freeCoins = &freeCoinsPage(pages);
  // On an object that always shows, so that what a quit during a wait left owed is paid as the
  // menu opens, wherever the buttons stand.
  made.social = &pages.add<SocialButtonEvents>();
  return made;
}

void composeSocialButtons(Object& parent, const Place& place, SocialButtonEvents& social) {
  Object& column = group(parent, "SocialButtons", place);
  constexpr vec2 kSize{300, 64};
  const char* names[] = {"LikeBtn", "SubscribeBtn", "FollowBtn"};
  using Action = void (SocialButtonEvents::*)();
  const Action actions[] = {&SocialButtonEvents::LikeGame, &SocialButtonEvents::Subscribe,
                            &SocialButtonEvents::Follow};
  social.socialButtons.clear();
  social.socialLabels.clear();
  for (size_t i = 0; i < std::size(names); ++i) {
    const float y = (1.0f - static_cast<float>(i)) * (kSize.y + 10);
    auto& b = button(column, names[i], {.at = {0, y}, .size = kSize}, {.onClick = {&social, actions[i]}});
    // The words are the social pass's: the action and its coins.
    auto& words =
        label(b.object(), "Label", "", {.at = {16, 3.5f}, .size = {kSize.x - 60, 44}}, TextKind::Heading, 26);
    words.style.wrap = false;
    picture(b.object(), "Coin", "coin", {.anchor = {0, 0.5f}, .at = {28, 3.5f}, .size = vec2(34)});
    social.socialButtons.emplace_back(&b.object());
    social.socialLabels.emplace_back(&words);
  }
}

}  // namespace content
