// The main menu page and its hub: the first run's keys, the daily bonus offer, the free-coins
// button, the openers, the prompts at the menu's start and the back button's one step.
#include <memory>

#include <gtest/gtest.h>

#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "game/menus/all_menu_controller.h"
#include "game/menus/level_selection.h"
#include "game/menus/menu_popups.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/progress/daily_bonus_timer.h"
#include "game/progress/player_pref_manager.h"
#include "game/services/back_stack.h"
#include "game/services/game_data_handler.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "tests/device/recording_presenter.h"

namespace {

using Hub = AllMenuController_Tarnwick;

struct MainMenuHubTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  std::shared_ptr<devicetest::RecordingPresenter> presenter =
      std::make_shared<devicetest::RecordingPresenter>();
  Menu_Tarnwick* menu = nullptr;
  eng::Object* dailyPage = nullptr;

  MainMenuHubTest() {
    // With this flag set the page opens by itself at its start; when it is false the page stays
    // closed until something calls Open().
    QZ_Menu::isFromNextscene = true;
    LevelSelection_Tarnwick::SelectedLevel = 0;
    // The time of the last claim is static too, so without the reset a claim made in one test
    // would decide whether the next one is due a bonus.
    DailyBonusTimer::lasttime.reset();
    // A fixed date keeps the bonus tests independent of the day on which they run.
    engine.clock().set(*eng::WallClock::parse("2026-03-01T09:30:00"), nullptr);
    eng::Object& devices = engine.create("Devices");
    engine.keepAcrossLoads(devices);
    devices.add<device::Devices>().useStandIns({.presenter = presenter});
    PluginManager::hub();
    for (int i = 0; i < 10; ++i) engine.frame();  // the packaged configuration comes in
  }
  void seconds(float s) {
    // Time is counted in frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 1.9 s gives 114 frames even if the float product falls just under that.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  /// The menu page with its daily bonus page and six parts above, the sixth the free-coins button.
  Menu_Tarnwick& makeMenu() {
    // The parts and the daily bonus page are attached before the composition ends and the first
    // frame runs, so the menu already has them when it starts.
    engine.beginComposition();
    eng::Object& page = engine.create("MainMenuPage");
    menu = &page.add<Menu_Tarnwick>();
    for (int i = 0; i < 6; ++i) menu->objectsType1.emplace_back(&page.addChild("Part" + std::to_string(i)));
    dailyPage = &engine.create("DailyBonusPage");
    menu->DailyBonusPage = dailyPage;
    engine.endComposition();
    engine.frame();
    return *menu;
  }
  // The object comes back inactive, so when a test later finds it active, the code under test must
  // have opened it.
  eng::Object& view(const char* name) {
    eng::Object& o = engine.create(name);
    o.setActive(false);
    return o;
  }
  void escape() {
    // Both key events are queued ahead of a single frame, which makes one complete press of the
    // back key and leaves nothing held for the next call.
    engine.input().keyDown(eng::Key::Escape);
    engine.input().keyUp(eng::Key::Escape);
    engine.frame();
  }
};

TEST_F(MainMenuHubTest, AFirstStartSeedsItsKeysAndMarksTheMenuSeenTwoSecondsAfterItOpens) {
  Menu_Tarnwick& page = makeMenu();
  // The fallback of -1 differs from the expected 0, so a key that was never written fails here
  // instead of passing as zero.
  EXPECT_EQ(PlayerPrefManager::getIntVal("SavedGameCoins", -1), 0);
  EXPECT_EQ(PlayerPrefManager::getIntArrayVal("DailyBonusData", 1, 30), Menu_Tarnwick::firstRunDays());
  EXPECT_EQ(Menu_Tarnwick::firstRunDays().front(), 0);
  // One 0 in front and 29 ones account for the thirty days.
  EXPECT_EQ(std::count(page.day.begin(), page.day.end(), 1), 29);
  EXPECT_EQ(PlayerPrefManager::getIntVal("DailyBonusIndex", -1), 0);

  page.Open(0);
  // The two checks close in on the two-second mark: 114 frames is short of the 120 that make 2 s,
  // and the 12 frames after them bring it to 126.
  seconds(1.9f);
  EXPECT_FALSE(PlayerPrefManager::hasKey("PlayingForFirstTime"));
  seconds(0.2f);
  EXPECT_EQ(PlayerPrefManager::getIntVal("PlayingForFirstTime", 0), 1);
}

TEST_F(MainMenuHubTest, StoredDailyBonusFlagsAreReadAndNeverOverwritten) {
  // Zeros at indexes 0, 1, 2, 4 and 29 make this list unlike the first run's, which has its only 0
  // at index 0, so seeding over it would show.
  const std::vector<int> stored = {0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  // The preferences must be stored before makeMenu(), because the menu has already read them when
  // that call returns.
  PlayerPrefManager::setIntArrayVal("DailyBonusData", stored);
  PlayerPrefManager::setIntVal("DailyBonusIndex", 4);
  Menu_Tarnwick& page = makeMenu();
  EXPECT_EQ(page.day, stored);
  page.Open(0);
  // Three seconds runs past the moment when a first start writes its key, so a late overwrite
  // would be caught as well.
  seconds(3);
  EXPECT_EQ(PlayerPrefManager::getIntArrayVal("DailyBonusData", 1, 30), stored);
}

TEST_F(MainMenuHubTest, TheDailyBonusPageShowsSevenAndAHalfSecondsInOnlyWhenABonusIsDue) {
  engine.clock().set(*eng::WallClock::parse("2026-03-01T08:30:00"), nullptr);
  // Both cases below are measured from this claim, so the test stops here if it pays nothing.
  ASSERT_GT(DailyBonusTimer::AddDailyCoins(), 0);
  // One hour after the claim nothing is due; 25 hours after it, on the next date, a bonus is.
  const struct {
    const char* now;
    bool due;
    int offers;
  } cases[] = {{"2026-03-01T09:30:00", false, 0}, {"2026-03-02T09:30:00", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now);
    engine.clock().set(*eng::WallClock::parse(c.now), nullptr);
    // On the first pass there is no menu yet. On the second the old menu and its page go first, so
    // that only the new menu can make an offer and add to the stored index.
    if (menu) {
      engine.destroy(menu->object());
      engine.destroy(*dailyPage);
      engine.frame();
    }
    makeMenu();
    // Counting the frame in makeMenu(), this is 445 frames, short of the 450 that make 7.5 s; the
    // next 12 bring it to 457.
    seconds(7.4f);
    EXPECT_FALSE(dailyPage->activeSelf());
    seconds(0.2f);
    EXPECT_EQ(dailyPage->activeSelf(), c.due);
    // The index lives in the preferences and carries over between the cases: the first leaves it
    // at 0 and the one offer in the second raises it to 1.
    EXPECT_EQ(PlayerPrefManager::getIntVal("DailyBonusIndex", -1), c.offers);
  }
}

TEST_F(MainMenuHubTest, TheFreeCoinsButtonGoesOnceMoreThanThreeActionsAreDone) {
  const struct {
    int count;
    bool shown;
  } cases[] = {{3, true}, {4, false}};
  Menu_Tarnwick& page = makeMenu();
  for (const auto& c : cases) {
    PlayerPrefManager::setIntVal("FreeCoinsCount", c.count);
    // The button is switched on by hand so that its state afterwards is the result of this opening
    // and not of the case before.
    page.objectsType1[Menu_Tarnwick::kFreeCoinsButton]->setActive(true);
    // The count is looked at when the page opens, so the page is closed and opened again for each
    // case.
    page.Close();
    page.Open(0);
    EXPECT_EQ(page.objectsType1[Menu_Tarnwick::kFreeCoinsButton]->activeSelf(), c.shown) << c.count;
    // The part just before the button stays shown, which proves that the opening hides that button
    // and not the whole group.
    EXPECT_TRUE(page.objectsType1[4]->activeSelf());
  }
}

TEST_F(MainMenuHubTest, OnTheRunsFirstVisitThePageWaitsForTheMenusIntro) {
  // This undoes the fixture's setting and has to come before makeMenu(), since the page decides in
  // its first frame whether to open.
  QZ_Menu::isFromNextscene = false;
  Menu_Tarnwick& page = makeMenu();
  EXPECT_FALSE(page.isMenuOpen());
  page.Open(0);
  EXPECT_TRUE(page.isMenuOpen());
}

TEST_F(MainMenuHubTest, TheRaceModeOpensNoWorldPageAndEitherWayTheMenuGoes) {
  Menu_Tarnwick& page = makeMenu();
  eng::Object& worlds = view("WorldSelection");
  page.selectWorldRef = &worlds.add<SelectWorld_TW>();
  // The race goes first because the world page starts inactive. In the other order the single mode
  // would leave it active and the race check would fail.
  for (const bool race : {true, false}) {
    // The call under test closes the menu and clears the flag, so both are set again on each pass;
    // otherwise the second pass would check what the first one left.
    page.Open(0);
    Menu_Tarnwick::IsMultiPlayer = true;
    page.OpenWorldSelection(race);
    EXPECT_FALSE(page.isMenuOpen());
    EXPECT_FALSE(Menu_Tarnwick::IsMultiPlayer);
    EXPECT_EQ(worlds.activeSelf(), !race) << (race ? "race" : "single");
  }
}

/// What the menu knows of the user-levels hub: an object that answers "Open".
struct UserLevelsHub : eng::Behaviour {
  int opened = 0;
  void Open() { ++opened; }
  // The table ties the name "Open" to the method. The menu holds only a plain object pointer, so
  // the name is its sole way to reach this component.
  static inline const eng::Messages<UserLevelsHub> messages{{"Open", &UserLevelsHub::Open}};
};

TEST_F(MainMenuHubTest, TheUserLevelsHubOpensByMessageOverTheMenuWhichStaysShown) {
  Menu_Tarnwick& page = makeMenu();
  auto& userLevels = engine.create("UserLevels").add<UserLevelsHub>();
  page.userLevelsScriptRef = &userLevels.object();
  page.Open(0);
  Menu_Tarnwick::IsMultiPlayer = true;
  page.OpenUserLevels();
  EXPECT_EQ(userLevels.opened, 1);
  EXPECT_TRUE(page.isMenuOpen());
  EXPECT_FALSE(Menu_Tarnwick::IsMultiPlayer);
}

/// The hub with the share pop-up, the world page and the settings page on its back button.
struct HubBackTest : MainMenuHubTest {
  // The engine owns the components behind these pointers; the fixture only borrows them, so they
  // must not be deleted here.
  Hub* hub = nullptr;
  Share_TW* share = nullptr;
  Settings_Tarnwick* settings = nullptr;
  SelectWorld_TW* worlds = nullptr;
  // The hub reads this through the callback given to it in the constructor, so a test can raise or
  // drop the loading screen at any point.
  bool loadingScreen = false;

  HubBackTest() {
    // The menu has to exist first, because the settings page and the menu are linked to each other
    // below.
    makeMenu();
    engine.beginComposition();
    hub = &engine.create("Menu").add<Hub>();
    share = &view("SharePage").add<Share_TW>();
    settings = &view("SettingsPage").add<Settings_Tarnwick>();
    // The link runs both ways: the menu opens the settings page, and the settings page reopens the
    // menu when it is left.
    settings->menuScriptRef = menu;
    menu->settingsRef = settings;
    worlds = &view("WorldSelection").add<SelectWorld_TW>();
    Hub::Views views;
    // Each view pairs an object with the method that back calls on it. The share pop-up is merely
    // closed, while the world and settings pages leave through OpenMenu, which brings the menu
    // back as well.
    views.share = {&share->object(), {static_cast<MenuPopup*>(share), &MenuPopup::Close}};
    views.worldSelection = {&worlds->object(), {worlds, &SelectWorld_TW::OpenMenu}};
    views.settings = {&settings->object(), {settings, &Settings_Tarnwick::OpenMenu}};
    hub->setViews(views);
    hub->levelTextLoading = [this] { return loadingScreen; };
    engine.endComposition();
    engine.frame();
  }
  size_t backEntries() { return StackManager::active()->pages.size(); }
};

TEST_F(HubBackTest, BackClosesOnlyTheSharePopUpAndThenStepsFromSettingsToTheMenu) {
  menu->OpenSettings();
  share->Open();
  // The hub's entry on the back stack is there once a frame has passed after a page opens, so the
  // key is sent only after this frame.
  engine.frame();
  escape();
  EXPECT_FALSE(share->object().activeSelf());
  EXPECT_TRUE(settings->object().activeSelf());
  EXPECT_FALSE(menu->isMenuOpen());
  escape();
  EXPECT_FALSE(settings->object().activeSelf());
  EXPECT_TRUE(menu->isMenuOpen());
}

TEST_F(HubBackTest, BackFromTheWorldPageReturnsToTheMenuWithNoFurtherStep) {
  menu->Close();
  worlds->Open();
  settings->Open();  // a page under it, which the same press leaves alone
  // Calling the hub directly, without key or stack, runs exactly one back step. The world page is
  // taken before the settings page, and the step ends there.
  hub->CheckBack();
  EXPECT_FALSE(worlds->object().activeSelf());
  EXPECT_TRUE(menu->isMenuOpen());
  EXPECT_TRUE(settings->object().activeSelf());
}

TEST_F(HubBackTest, OnTheBareMenuBackDoesNothingAndEscGoesOnToTheServices) {
  engine.frame();
  EXPECT_EQ(backEntries(), 0u) << "the services ask whether to leave";
  hub->CheckBack();
  EXPECT_TRUE(menu->isMenuOpen());
  // False means that the hub has nothing open to take back, in keeping with its missing entry on
  // the stack.
  EXPECT_FALSE(hub->CheckAllPops());
  menu->OpenSettings();
  engine.frame();
  EXPECT_EQ(backEntries(), 1u);
}

TEST_F(HubBackTest, WhileTheLevelTextLoadingScreenIsUpBackDoesNothing) {
  menu->OpenSettings();
  loadingScreen = true;
  engine.frame();
  escape();
  // The answer is true although nothing closes: the hub keeps hold of the press while the loading
  // screen is up, unlike on the bare menu, where the answer is false.
  EXPECT_TRUE(hub->CheckAllPops());
  EXPECT_TRUE(settings->object().activeSelf());
  EXPECT_FALSE(menu->isMenuOpen());
  loadingScreen = false;
  escape();
  EXPECT_TRUE(menu->isMenuOpen());
}

TEST_F(HubBackTest, SettingsClosedByItsButtonOrByBackReopensTheMenuAtOnce) {
  using Way = void (*)(HubBackTest&);
  // The lambdas capture nothing, so they convert to plain function pointers and receive the
  // fixture as an argument.
  const Way ways[] = {[](HubBackTest& t) { t.settings->OpenMenu(); },
                      [](HubBackTest& t) { t.hub->CheckBack(); }};
  for (Way way : ways) {
    menu->OpenSettings();
    EXPECT_FALSE(menu->isMenuOpen());
    // No frame runs between this call and the checks, so the menu has to reopen within the call
    // itself. The second pass also shows that the settings page can be opened again.
    way(*this);
    EXPECT_TRUE(menu->isMenuOpen());
    EXPECT_FALSE(settings->object().activeSelf());
  }
}

TEST_F(HubBackTest, AtTheMenusStartTheRatePageAndTheShareFollowTheLastLevel) {
  BaseData& base = *ServerDataHandler::Instance->BaseData;
  base.RatePopUp.isEnabled = true;
  base.RatePopUp.levelNumbers = {3};
  base.SharePopUp.levelNumbers = {3, 5};
  // Level 3 is in both lists, so it brings the rate page and the share, but only the share once
  // the game is rated. Level 5 is in the share list alone, and level 4 is in neither.
  const struct {
    int level;
    bool rated;
    bool rateShown;
    bool shared;
  } cases[] = {
      {3, false, true, true}, {3, true, false, true}, {5, false, false, true}, {4, false, false, false}};
  for (const auto& c : cases) {
    LevelSelection_Tarnwick::SelectedLevel = c.level;
    GameDataHandler::Instance->GameData->isRated = c.rated;
    engine.beginComposition();
    eng::Object& rate = view("RatePage");
    // The prompts belong to a hub's start, and the fixture's own hub has already started, so each
    // case creates a fresh one after the level and the rating are set.
    auto& start = engine.create("Hub").add<Hub>();
    start.rateScriptRef = &rate;
    engine.endComposition();
    // A share is recorded as a toast, so growth beyond this count is the sign that one was made.
    const size_t toasts = presenter->toasts.size();
    engine.frame();
    engine.frame();
    EXPECT_EQ(rate.activeSelf(), c.rateShown) << "level " << c.level << (c.rated ? " rated" : "");
    EXPECT_EQ(presenter->toasts.size() > toasts, c.shared) << "level " << c.level;
    // Both objects go before the next case, so that an earlier hub or rate page cannot affect its
    // result.
    engine.destroy(start.object());
    engine.destroy(rate);
  }
}

TEST_F(HubBackTest, TheFrameSlidesInAfterItsDelayAndShrinksIntoPlaceASecondSooner) {
  eng::Object& top = engine.create("Top");
  eng::Object& badge = engine.create("Badge");
  // The height of 300 is where the slide must end; it starts 100 higher, at 400.
  top.setLocalPosition({0, 300, 0});
  hub->objectsType1 = {&top};
  hub->objectsType3 = {&badge};
  hub->Open(2);
  engine.frame();
  EXPECT_FLOAT_EQ(top.local().position.y, 400);
  EXPECT_FLOAT_EQ(badge.local().scale.x, 3);
  // With the frame above this makes 67 frames, about 1.12 s: past the badge's start at 1 s but
  // before the top's at 2 s. The next step reaches 139 frames, about 2.32 s, and the last 199,
  // about 3.32 s, when both have arrived.
  seconds(1.1f);
  EXPECT_LT(badge.local().scale.x, 3) << "shrinking from 1 s";
  EXPECT_FLOAT_EQ(top.local().position.y, 400) << "still waiting";
  seconds(1.2f);
  EXPECT_LT(top.local().position.y, 400);
  seconds(1);
  EXPECT_FLOAT_EQ(top.local().position.y, 300);
  EXPECT_FLOAT_EQ(badge.local().scale.x, 1);
}

}  // namespace
