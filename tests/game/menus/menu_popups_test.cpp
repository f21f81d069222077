// The menu's pop-ups as composed: their entrances replayed at every opening, the share button,
// the settings page's one language for both tables, and the shade that keeps every tap of a
// pop-up from the 3D menu behind it.
#include "game/menus/menu_popups.h"

#include <memory>

#include <gtest/gtest.h>

#include "content/pages/menu_pages.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/localisation/language_panel.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/service_language.h"
#include "game/menus/all_menu_controller.h"
#include "game/menus/exit_game_page.h"
#include "game/menus/menu_shortcut.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/services/back_stack.h"
#include "game/services/plugin_manager.h"
#include "game/sound/mute_toggles.h"
#include "tests/device/recording_presenter.h"

namespace {

struct MenuPopupsTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  std::shared_ptr<devicetest::RecordingPresenter> presenter =
      std::make_shared<devicetest::RecordingPresenter>();

  MenuPopupsTest() {
    // The flag is static and keeps its value from one engine to the next, so each test sets it
    // before it builds a menu.
    QZ_Menu::isFromNextscene = true;
    eng::Object& devices = engine.create("Devices");
    engine.keepAcrossLoads(devices);
    devices.add<device::Devices>().useStandIns({.presenter = presenter});
    PluginManager::hub();
    for (int i = 0; i < 10; ++i) engine.frame();  // the packaged configuration comes in
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  /// A closed pop-up whose second group holds four parts.
  template <class Popup>
  Popup& popup(const char* name) {
    eng::Object& o = engine.create(name);
    auto& p = o.add<Popup>();
    for (int i = 0; i < 4; ++i) p.objectsType2.emplace_back(&o.addChild("Part" + std::to_string(i)));
    // The pop-up is closed after its parts are attached, so the next activation is a true opening
    // with the whole group in place.
    o.setActive(false);
    engine.frame();
    return p;
  }
  /// Seconds from the opening at which each part of the second group starts to grow.
  std::vector<float> growthStarts(MenuPopup& p) {
    // A start of -1 marks a part that has not grown yet. A part that never grows keeps it and
    // fails the comparison in the test.
    std::vector<float> starts(p.objectsType2.size(), -1);
    // The window of 120 frames is 2 s, well past the latest start expected, 1.1 s. Counting from 1
    // dates the first frame at 1/60 s.
    for (int frame = 1; frame <= 120; ++frame) {
      engine.frame();
      for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i] < 0 && p.objectsType2[i]->local().scale.x > 0) starts[i] = frame / 60.0f;
    }
    return starts;
  }
};

TEST_F(MenuPopupsTest, EachOpeningReplaysTheGrowthOfTheButtonsOneAfterAnother) {
  auto& share = popup<Share_TW>("SharePage");
  auto& profile = popup<Profile_TW>("ProfilePage");
  const struct {
    MenuPopup* page;
    // Neighbouring buttons are 0.2 s apart on both pages; the share page merely begins 0.3 s later
    // than the profile page.
    std::vector<float> starts;  // s
  } cases[] = {{&share, {0.5f, 0.7f, 0.9f, 1.1f}}, {&profile, {0.2f, 0.4f, 0.6f, 0.8f}}};
  for (const auto& c : cases) {
    // The second round shows that the entrance is replayed, since parts left at full size would
    // all report a start in the first frame.
    for (int opening = 0; opening < 2; ++opening) {
      c.page->object().setActive(true);
      const std::vector<float> starts = growthStarts(*c.page);
      // The tolerance of one and a half frames, 0.025 s, absorbs rounding to whole frames yet is
      // far smaller than the 0.2 s between two parts.
      for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i], c.starts[i], 1.5f / 60) << c.page->object().name() << " part " << i;
      // Closed in the middle of its entrance, it comes whole, and the next opening starts over.
      c.page->Close();
      engine.frame();
      EXPECT_FLOAT_EQ(c.page->objectsType2.back()->local().scale.x, 1);
    }
  }
}

TEST_F(MenuPopupsTest, TheShareButtonMarksSharesAndClosesAtOnceWithNothingAfter) {
  auto& share = popup<Share_TW>("SharePage");
  eng::Object& page = engine.create("MainMenuPage");
  auto& menu = page.add<Menu_Tarnwick>();
  // The share page is given the menu on purpose: it could reopen it, so the checks that the menu
  // stays closed mean something.
  share.menuScriptRef = &menu;
  menu.Close();
  share.Open();
  engine.frame();
  // The count is taken after the opening, so the single toast expected below can come only from
  // ShareUs().
  const size_t toasts = presenter->toasts.size();
  share.ShareUs();
  EXPECT_FALSE(share.object().activeSelf());
  EXPECT_EQ(engine.prefs().getInt(Share_TW::kSharedKey, 0), 1);
  EXPECT_EQ(presenter->toasts.size(), toasts + 1) << "the share text went to the device";
  // The wait leaves time for any delayed reopening to show itself.
  seconds(2.5f);
  EXPECT_FALSE(share.object().activeSelf());
  EXPECT_FALSE(menu.isMenuOpen()) << "the share page never reopens the menu";
  share.Open();
  share.OpenMenu();
  EXPECT_FALSE(menu.isMenuOpen());
}

TEST_F(MenuPopupsTest, TheExitPageAnswersTheBackKeyAndStayingTakesOnlyItsOwnEntry) {
  auto& exit = engine.create("ExitGamePage").add<ExitGamePage>();
  exit.object().setActive(false);
  engine.frame();
  StackManager& stack = *StackManager::active();
  // Show() is static and finds the page although it is inactive; its result is asserted because
  // the rest of the test depends on the open page.
  ASSERT_TRUE(ExitGamePage::Show());
  EXPECT_EQ(stack.pages.size(), 1u);
  engine.input().keyDown(eng::Key::Escape);
  engine.input().keyUp(eng::Key::Escape);
  engine.frame();
  EXPECT_FALSE(exit.object().activeSelf()) << "the back key stays in the game";
  EXPECT_TRUE(stack.pages.empty());

  // A page opened over it keeps its own entry when the player stays.
  BackEntry newer;
  ExitGamePage::Show();
  // The newer entry now lies above the exit page's own. Staying must therefore remove the entry
  // beneath and leave the top one, which popping the stack blindly would get wrong.
  newer.open([] {});
  exit.cancleQuit();
  EXPECT_FALSE(exit.object().activeSelf());
  ASSERT_EQ(stack.pages.size(), 1u);
  EXPECT_TRUE(newer.isOpen());
  newer.close();
  exit.cancleQuit();  // with nothing on the stack it still closes
  EXPECT_TRUE(stack.pages.empty());
}

/// The main menu's pages as the scene composes them, over a 3D button that counts its presses.
struct ComposedMenuTest : MenuPopupsTest {
  // This stands in for the menu's 3D button: it counts the presses that reach it, so a tap stopped
  // by a pop-up leaves the number unchanged.
  struct Pressed : eng::Component {
    int presses = 0;
    void onPress(const eng::Pointer&) override { ++presses; }
  };
  content::MenuPages pages;
  Pressed* button3d = nullptr;

  ComposedMenuTest() {
    engine.beginComposition();
    auto& table = engine.create("LanguageSetup").add<languageSetup>();
    // Both tables list the languages in the same order, so index 1, counted after the key column,
    // is German in each. Their headings differ in case, and the lower-case name is the one that
    // ends up stored.
    table.tableText = "key\tenglish\tgerman\tarabic\nplay\tPLAY\tSPIELEN\tالعب\n";
    auto& reader = engine.create("Reader").add<Localization::TextReader>();
    reader.allLangCombinedText = "key\tEnglish\tGerman\tArabic\nplay\tPLAY\tSPIELEN\tالعب\n";
    eng::Object& cam = engine.create("Camera");
    cam.setPosition({0, 0, -40});
    cam.add<eng::Camera>();
    eng::Object& ball = engine.create("PlayButton3D");
    // Seen from 40 units away, a radius of 30 covers about 48 degrees on every side of the line to
    // its centre, so a tap well below the middle of the screen still meets the ball.
    ball.add<eng::SphereCollider3D>().radius = 30;
    button3d = &ball.add<Pressed>();
    eng::Object& menu = engine.create("Menu");
    auto& hub = menu.add<AllMenuController_Tarnwick>();
    auto& shortcut = menu.add<MenuShortcut>();
    // The pages are composed together with the hub and the language tables, so all of them are in
    // place before the first frame.
    pages = content::composeMenuPages(engine, hub, shortcut);
    engine.endComposition();
    engine.frame();
  }
  void tap(eng::vec2 topLeft) {
    // Down and up fall in separate frames, so the finger is seen resting on the screen before it
    // lifts. The position is measured from the top left, so a large y is low on the screen.
    engine.input().fingerDown(0, topLeft);
    engine.frame();
    engine.input().fingerUp(0);
    engine.frame();
  }
};

TEST_F(ComposedMenuTest, ATapOnAnOpenPopUpNeverReachesTheMenuBehindIt) {
  // Low in the middle of the screen, clear of the frame's buttons and the pop-ups' own.
  const eng::vec2 besidePanel{640, 670};
  tap(besidePanel);
  ASSERT_EQ(button3d->presses, 1) << "the 3D button is there to be pressed";
  for (const char* name :
       {"MenuPopups/SettingsPage", "MenuPopups/SharePage", "MenuPopups/LikeUsPage", "MenuPopups/ProfilePage",
        "MenuPopups/LoginPopup", "MenuPopups/MoreGamesPage", "ExitCanvas/ExitGamePage"}) {
    // The path is cut at its first slash: "MenuPopups/SettingsPage" gives the canvas "MenuPopups"
    // and its child "SettingsPage". A missing canvas yields a null page, which the assertion
    // reports by name.
    const std::string path = name;
    eng::Object* canvas = engine.find(path.substr(0, path.find('/')));
    eng::Object* page = canvas ? canvas->find(path.substr(path.find('/') + 1)) : nullptr;
    ASSERT_TRUE(page) << name;
    page->setActive(true);
    // Two seconds lets the entrance finish, so the tap meets the page at rest.
    seconds(2);
    tap(besidePanel);
    EXPECT_EQ(button3d->presses, 1) << name;
    // The page is closed again so that the next one has to stop the tap without its help.
    page->setActive(false);
  }
}

TEST_F(ComposedMenuTest, TheSettingsPagesMuteButtonsEachFlipTheirOwnState) {
  // The mute flags are static, so the test starts from a known state and clears the one it leaves
  // set at the end.
  MuteMusic::IsMute = MuteSounds::IsMute = false;
  pages.menu->OpenSettings();
  engine.frame();
  eng::Object& panel = *pages.settings->object().find("Panel");
  panel.find("MusicBtn")->get<eng::ui::Button>()->click();
  EXPECT_TRUE(MuteMusic::IsMute);
  EXPECT_FALSE(MuteSounds::IsMute);
  // The override sprite on the icon is how the button shows that its sound is off.
  EXPECT_TRUE(panel.find("MusicBtn/Icon")->get<eng::ui::Image>()->overrideSprite);
  panel.find("SoundBtn")->get<eng::ui::Button>()->click();
  // The second click turns the music back on while the effects stay muted, so neither button
  // touches the other's flag.
  panel.find("MusicBtn")->get<eng::ui::Button>()->click();
  EXPECT_FALSE(MuteMusic::IsMute);
  EXPECT_TRUE(MuteSounds::IsMute);
  MuteSounds::IsMute = false;
}

TEST_F(ComposedMenuTest, OneLanguageChoiceSetsBothTablesAndIsStored) {
  pages.menu->OpenSettings();
  seconds(1);
  auto* list = pages.settings->object().get<languagePanel>();
  ASSERT_TRUE(list);
  list->langSelectionScreen();
  eng::Object& german = *list->languageList[1];
  // The entry must be visible in the open list before it is clicked, so that the click is one a
  // player could make.
  ASSERT_TRUE(german.activeInHierarchy());
  german.find("Press")->get<eng::ui::Button>()->click();
  EXPECT_EQ(engine.prefs().getString("selectedLanguage"), "german");
  // The two checks ask different tables: this one goes by the language's name and the next by its
  // index, and the single click must have set both.
  EXPECT_EQ(languageSetup::text("play"), "SPIELEN");
  EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 1);
  EXPECT_FALSE(list->langListOpen);
}

}  // namespace
