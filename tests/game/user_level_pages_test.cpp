// The main menu's user-level pages: the road to a new level, the list of levels made here and the
// list of levels played here, and the online row.
#include "game/editor/user_level_pages.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/classic/classic_menu.h"
#include "game/editor/level_server.h"
#include "game/editor/online_levels.h"
#include "game/editor/user_level_items.h"

namespace {

// Registers an empty editor scene and the templates for both kinds of list row, and each test then
// builds by hand only the page it is about. The pages take their data from string preferences,
// level codes joined by underscores and keys made of a code and a suffix, so tests write those
// before asking a list to fill itself. The chosen length and the flags that say a list is already
// built are static; a flag has to be cleared before its list can be built again.
struct UserLevelPagesTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object* canvas = nullptr;

  UserLevelPagesTest() {
    // Deliberately not the length the create page opens with, so reading 1 later shows that the
    // page set it.
    Menu::lvldistance = 3;
    engine.registerScene("LevelEditor", [](eng::Engine&) {});
    engine.registerTemplate("Created item", [](eng::Object& root) {
      auto& item = root.add<prevCreated>();
      // The four parts share one name, so tests reach them through the item's fields. Only the
      // texts have names of their own.
      for (auto* slot : {&item.playBtn, &item.editlvl, &item.published, &item.sharebtn})
        *slot = &root.addChild("Part");
      item.totalPlays = &root.addChild("Plays").add<eng::ui::Text>();
      item.createdlvlcode = &root.addChild("Code").add<eng::ui::Text>();
      item.levelTitle = &root.addChild("Title").add<eng::ui::Text>();
    });
    engine.registerTemplate("Played row", [](eng::Object& root) { root.add<prevDonloaded>(); });
    canvas = &engine.create("Pages");
    canvas->add<eng::ui::Canvas>();
  }
  // Gives a requested scene time to load. It also serves the opposite check, that after half a
  // minute's worth of waiting in frames nothing was requested.
  void waitForScene() {
    for (int i = 0; i < 30; ++i) engine.frame();
  }
};

TEST_F(UserLevelPagesTest, TheFirstCreateShowsTheTutorialPromptAndItsContinueOpensTheEditor) {
  eng::Object& page = canvas->addChild("CreatePage");
  // Kept inactive while the references are filled in, so the page first becomes active with all of
  // them set.
  page.setActive(false);
  auto& create = page.add<CreateNewLevel_TW>();
  for (int i = 0; i < 3; ++i)
    create.distanceBtns.emplace_back(&page.addChild("Length").add<eng::ui::Button>());
  create.inputVal = &page.addChild("Name").add<eng::ui::InputField>();
  create.createLvlBtn = &page.addChild("Create").add<eng::ui::Button>();
  create.Seethetutobj = &page.addChild("Prompt");
  page.setActive(true);
  engine.frame();
  EXPECT_EQ(Menu::lvldistance, 1) << "the length shown as chosen is the level's";
  // The chosen length is the button that cannot be pressed; the others stay open to choice.
  EXPECT_FALSE(create.distanceBtns[0]->interactable);
  EXPECT_FALSE(create.createLvlBtn->interactable) << "no creator, no level";

  create.inputVal->text = "Ada";
  // The text was set directly, so the check that follows typing is called by hand.
  create.checkToactivateCreateBtn();
  EXPECT_TRUE(create.createLvlBtn->interactable);
  // 1000 is the third length: lvldistance becomes 3 and the button at index 2 is the one switched
  // off.
  create.SelectedDistance(1000);
  EXPECT_EQ(Menu::lvldistance, 3);
  EXPECT_FALSE(create.distanceBtns[2]->interactable);
  EXPECT_TRUE(create.distanceBtns[0]->interactable);

  // The first time, this stores the name and the mark that the prompt was shown, but stays on the
  // page. Closing the prompt is what goes on to the editor.
  create.OpenEditor();
  EXPECT_TRUE(create.Seethetutobj->activeSelf());
  EXPECT_EQ(engine.prefs().getString("Onceshow"), "true");
  EXPECT_EQ(engine.prefs().getString("lastusername"), "Ada");
  waitForScene();
  EXPECT_NE(engine.sceneName(), "LevelEditor");
  create.Closeseethetut();
  waitForScene();
  EXPECT_EQ(engine.sceneName(), "LevelEditor");
}

TEST_F(UserLevelPagesTest, TheCreatedLevelsListHasAnItemForEachLevelMadeHereOnce) {
  auto& list = canvas->addChild("Created").add<SlidercreatelvlControlHorizontal>();
  list.refObj = "Created item";
  list.sliderpager = &canvas->addChild("Pager");
  list.emptyNote = &canvas->addChild("None yet");
  // An empty text must give no item at all, not one item with an empty code.
  engine.prefs().setString("createulevels", "");
  list.setCreatedItems();
  EXPECT_TRUE(list.sliderpager->children().empty());
  EXPECT_TRUE(list.emptyNote->activeSelf());

  SlidercreatelvlControlHorizontal::levelsCreated = false;
  // One draft and one published level, so both forms of an item are seen in the same list.
  engine.prefs().setString("createulevels", "111111_222222");
  engine.prefs().setString("111111ispublished", "false");
  engine.prefs().setString("222222ispublished", "true");
  engine.prefs().setString("222222playcount", "42");
  engine.prefs().setInt("111111lvldistance", 2);
  list.setCreatedItems();
  EXPECT_FALSE(list.emptyNote->activeSelf());
  engine.frame();
  const auto& items = list.sliderpager->children();
  ASSERT_EQ(items.size(), 2u);
  // Length 2 is shown as 500. Code and length stand in for a title, with a middle dot between
  // them.
  EXPECT_EQ(items[0]->find("Title")->get<eng::ui::Text>()->text, "111111  \u00b7  500")
      << "a level not published is told apart by its code and length";
  EXPECT_EQ(items[0]->name(), "Button0");
  const auto& draft = *items[0]->get<prevCreated>();
  EXPECT_EQ(draft.levelName, "111111");
  EXPECT_TRUE(draft.editlvl->activeSelf());
  // A draft can only be edited. The published item below turns this round: no editing, but sharing
  // and a play count.
  for (const auto* part : {&draft.playBtn, &draft.published, &draft.sharebtn})
    EXPECT_FALSE((*part)->activeSelf());
  EXPECT_FALSE(draft.totalPlays->object().activeSelf());
  const auto& published = *items[1]->get<prevCreated>();
  EXPECT_FALSE(published.editlvl->activeSelf());
  EXPECT_TRUE(published.sharebtn->activeSelf());
  EXPECT_EQ(published.totalPlays->text, "42");

  // The flag is not cleared this time, so the third code must not add an item or repeat the first
  // two.
  engine.prefs().setString("createulevels", "111111_222222_333333");
  list.setCreatedItems();
  EXPECT_EQ(list.sliderpager->children().size(), 2u) << "made once a scene";
}

TEST_F(UserLevelPagesTest, ThePlayedLevelsListHasARowForEachLevelBuiltHere) {
  auto& list = canvas->addChild("Played").add<SliderControlHorizontal>();
  list.refObj = "Played row";
  list.sliderpage = &canvas->addChild("Page");
  list.emptyNote = &canvas->addChild("None yet");
  // A text as short as "12" is treated like an empty one: no row, and the note stays visible. The
  // codes that do make rows in these tests have six digits.
  for (const char* text : {"", "12"}) {
    // Cleared on each pass, or the second text might never be looked at.
    SliderControlHorizontal::levelsDownloaded = false;
    engine.prefs().setString("ulevelss", text);
    list.setDownloadedItems();
    EXPECT_TRUE(list.sliderpage->children().empty()) << text;
    EXPECT_TRUE(list.emptyNote->activeSelf()) << text;
  }
  SliderControlHorizontal::levelsDownloaded = false;
  engine.prefs().setString("ulevelss", "654321");
  list.setDownloadedItems();
  ASSERT_EQ(list.sliderpage->children().size(), 1u);
  EXPECT_FALSE(list.emptyNote->activeSelf());
  EXPECT_EQ(list.sliderpage->children()[0]->name(), "Button0");
  EXPECT_EQ(list.sliderpage->children()[0]->get<prevDonloaded>()->levelName, "654321");
}

TEST_F(UserLevelPagesTest, AnOnlineRowShowsItsLevelAndWhetherItWasPlayedHere) {
  eng::Object& o = canvas->addChild("Row");
  auto& row = o.add<UserLevel_TW>();
  row.Name = &o.addChild("Name").add<eng::ui::Text>();
  row.Code = &o.addChild("Code").add<eng::ui::Text>();
  row.totalPlays = &o.addChild("Plays").add<eng::ui::Text>();
  row.tick = &o.addChild("Tick");
  // Hidden beforehand, so an active tick can only come from the row finding its level among those
  // played.
  row.tick->setActive(false);
  // Here an underscore stands before the code, even for a single level.
  engine.prefs().setString("iplayedtheselevels", "_777777");
  // Only the name and the code are given; the remaining fields keep their defaults.
  row.TimeMsg(LVO{.uname = "Ada", .levelname = "777777"});
  EXPECT_EQ(row.totalPlays->text, "Plays   111");
  EXPECT_EQ(row.Name->text, "Ada");
  EXPECT_TRUE(row.tick->activeSelf());
}

}  // namespace
