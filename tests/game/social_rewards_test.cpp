// The social rewards: each action pays once after its wait, a taken one is not offered again, and
// leaving the scene or quitting during the wait never loses the coins.
#include <climits>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/ui/label.h"
#include "game/menus/free_coins_page.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/social_button_events.h"
#include "game/progress/deferred_coins.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

namespace {

// Plays through the two reward pages and counts the coins they pay, when they pay them and what
// they remember. freeCoins() and social() each compose a page with its buttons and run one frame,
// which stands for a visit. Between visits the state lives in the stored preferences: the actions
// taken, their count and the coins still owed through DeferredCoins. Tests advance time with
// seconds() and compare the balance with the one noted at the start.
struct SocialRewards : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  eng::Object& button(const char* name) {
    eng::Object& b = engine.create(name);
    b.add<eng::ui::Widget>();
    // social() looks this child up by name and dereferences the result, so the name must stay the
    // same in both places.
    b.addChild("Label").add<eng::ui::Text>();
    return b;
  }
  FreecoinsPage& freeCoins() {
    engine.beginComposition();
    auto& page = engine.create("FreeCoins").add<FreecoinsPage>();
    page.Fb_Btn = &button("Fb");
    page.Subscribe_Btn = &button("Subscribe");
    page.Follow_Btn = &button("Follow");
    page.DownloadBtn = &button("Twitter");
    engine.endComposition();
    engine.frame();
    return page;
  }
  /// The three buttons; with `hidden`, they are composed hidden, as the menu page is on a visit
  /// that opens with the menu's flight.
  SocialButtonEvents& social(bool hidden = false) {
    engine.beginComposition();
    auto& events = engine.create("Social").add<SocialButtonEvents>();
    events.socialButtons = {&button("Like"), &button("Sub"), &button("Fol")};
    for (const auto& b : events.socialButtons) {
      // Filled in button order, so socialLabels[i] belongs to socialButtons[i]; the tests rely on
      // 0 being like, 1 subscribe and 2 follow.
      events.socialLabels.emplace_back(b->find("Label")->get<eng::ui::Text>());
      // Hidden before the composition ends, so the page's first frame already finds its buttons
      // inactive.
      if (hidden) b->setActive(false);
    }
    engine.endComposition();
    engine.frame();
    return events;
  }
};

TEST_F(SocialRewards, TheFourFreeCoinActionsPayOnceEachAndTheFourthHidesTheMenusButton) {
  engine.beginComposition();
  auto& menu = engine.create("Menu").add<Menu_Tarnwick>();
  // Six entries, because the one that the fourth action hides is at index 5.
  for (int i = 0; i < 6; ++i) menu.objectsType1.emplace_back(&engine.create("Entry"));
  engine.endComposition();
  FreecoinsPage& page = freeCoins();
  const int start = StoreManager::GetCoins();
  page.LikeonFaceBook();
  EXPECT_EQ(StoreManager::GetCoins(), start) << "paid a second later";
  // 66 frames, six more than the one-second wait.
  seconds(1.1f);
  EXPECT_EQ(StoreManager::GetCoins(), start + 500);
  page.LikeonFaceBook();
  seconds(1.1f);
  EXPECT_EQ(StoreManager::GetCoins(), start + 500) << "a taken action pays nothing again";
  // The repeated press leaves the count alone as well as the coins.
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::FreeCoinsCount, 0), 1);
  page.SubscribeYoutube();
  page.FollowInstagram();
  EXPECT_TRUE(menu.objectsType1[5]->activeSelf());
  page.DownloadFreegame();
  // No frame has run since the press, so the menu's entry goes at once and does not wait for the
  // fourth payment.
  EXPECT_FALSE(menu.objectsType1[5]->activeSelf());
  seconds(1.1f);
  // Four actions at 500 coins each; the second like adds nothing.
  EXPECT_EQ(StoreManager::GetCoins(), start + 2000);
  EXPECT_FLOAT_EQ(page.Fb_Btn->get<eng::ui::Widget>()->colour.a, FreecoinsPage::kTakenAlpha);
  EXPECT_FLOAT_EQ(page.Fb_Btn->get<eng::ui::Widget>()->subtreeTint.a, FreecoinsPage::kTakenAlpha)
      << "its face and words, which it draws through, fade too";
}

TEST_F(SocialRewards, OnTheNextVisitTheTakenFreeCoinActionsShowFadedAndPayNothing) {
  // Stored before the page is created, which is when it fades its buttons. The action behind
  // DownloadBtn is remembered under the key Twitter.
  PlayerPrefManager::setStrVal("LikeFB", "Done");
  PlayerPrefManager::setStrVal("Twitter", "Done");
  PlayerPrefManager::setIntVal(StoreManager::FreeCoinsCount, 2);
  FreecoinsPage& page = freeCoins();
  const std::pair<eng::Object*, bool> buttons[] = {{page.Fb_Btn.get(), true},
                                                   {page.Subscribe_Btn.get(), false},
                                                   {page.Follow_Btn.get(), false},
                                                   {page.DownloadBtn.get(), true}};
  for (const auto& [button, taken] : buttons)
    EXPECT_FLOAT_EQ(button->get<eng::ui::Widget>()->subtreeTint.a, taken ? FreecoinsPage::kTakenAlpha : 1)
        << button->name();
  const int start = StoreManager::GetCoins();
  page.LikeonFaceBook();
  page.DownloadFreegame();
  seconds(1.1f);
  EXPECT_EQ(StoreManager::GetCoins(), start);
  EXPECT_EQ(PlayerPrefManager::getIntVal(StoreManager::FreeCoinsCount, 0), 2);
}

TEST_F(SocialRewards, LeavingDuringTheWaitStillPaysAndAQuitIsPaidOnTheNextVisit) {
  FreecoinsPage& page = freeCoins();
  const int start = StoreManager::GetCoins();
  page.LikeonFaceBook();
  // Destroyed in the same frame as the press, long before the second is over, so the coins found
  // after one frame were paid by the page's going and not by its timer.
  engine.destroy(page.object());
  engine.frame();
  EXPECT_EQ(StoreManager::GetCoins(), start + 500) << "the scene was left during the wait";
  EXPECT_EQ(DeferredCoins::owed(), 0);
  DeferredCoins::promise(1000);  // what a quit during a wait leaves behind
  // The debt does not depend on the page that made it: this other page pays it when it is created.
  // 500 from before and 1000 now make the 1500.
  social();
  EXPECT_EQ(StoreManager::GetCoins(), start + 1500);
  EXPECT_EQ(DeferredCoins::owed(), 0);
}

TEST_F(SocialRewards, AStoredDebtBeyondEveryRewardPromisedAtOnceIsNotPaid) {
  const int start = StoreManager::GetCoins();
  // One above the limit, both ends of int and a small negative number: each must leave the balance
  // as it was.
  for (const int stored : {DeferredCoins::kMostOwed + 1, INT_MAX, -5, INT_MIN}) {
    PlayerPrefManager::setIntVal(DeferredCoins::kOwedKey, stored);
    DeferredCoins::payAllOwed();
    EXPECT_EQ(StoreManager::GetCoins(), start) << stored;
  }
  // The limit itself is still paid in full, and the debt is then cleared so that it cannot be paid
  // twice.
  PlayerPrefManager::setIntVal(DeferredCoins::kOwedKey, DeferredCoins::kMostOwed);
  DeferredCoins::payAllOwed();
  EXPECT_EQ(StoreManager::GetCoins(), start + DeferredCoins::kMostOwed);
  EXPECT_EQ(DeferredCoins::owed(), 0);
}

TEST_F(SocialRewards, ALikeHidesItsButtonFillsTheOthersLabelsAndPaysTwoSecondsLater) {
  SocialButtonEvents& events = social();
  const int start = StoreManager::GetCoins();
  events.LikeGame();
  EXPECT_EQ(PlayerPrefManager::getStrVal("liked", ""), "True");
  EXPECT_FALSE(events.socialButtons[0]->activeSelf());
  EXPECT_EQ(events.socialLabels[1]->text, "Subscribe for 1000 coins");
  EXPECT_EQ(events.socialLabels[2]->text, "Follow for 1000 coins");
  // Pressed while the like's wait is still running, so two payments are pending at once. The
  // repeated LikeGame() adds none, or the sum below would be 3000.
  events.Follow();
  events.LikeGame();  // a second press before its button went, by its key
  // 114 frames, short of the 120 that make two seconds; the 12 after them pass it.
  seconds(1.9f);
  EXPECT_EQ(StoreManager::GetCoins(), start);
  seconds(0.2f);
  EXPECT_EQ(StoreManager::GetCoins(), start + 2000) << "two presses within the wait pay both";
  // The old page goes first, so the next visit builds new buttons, and only the stored "liked" can
  // tell it to hide the first.
  engine.destroy(events.object());
  engine.frame();
  SocialButtonEvents& next = social();
  EXPECT_FALSE(next.socialButtons[0]->activeSelf()) << "not offered again on the next visit";
  EXPECT_TRUE(next.socialButtons[1]->activeSelf());
}

TEST_F(SocialRewards, TheLabelsAreWrittenWhileTheButtonsAreHidden) {
  SocialButtonEvents& events = social(true);
  for (const auto& label : events.socialLabels) EXPECT_FALSE(label->text.empty());
}

}  // namespace
