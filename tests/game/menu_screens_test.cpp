// The loading screens' spinners and the language list.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/ui/label.h"
#include "game/localisation/language_panel.h"
#include "game/localisation/language_setup.h"
#include "game/menus/loading_screens.h"

namespace {

// Sets up a spinner and a language list in small scenes put together by hand, then lets time pass
// or picks an entry and reads the result from the texts and objects themselves. The spinner runs
// without a language table and so shows its built-in word. The list needs one: it takes its names
// from the table, and a pick goes back to it as the new language and into the preferences as the
// stored choice.
struct MenuScreensTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  // Rounds to whole frames at sixty a second: 0.5 gives 30 frames and 0.99 gives 59.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
};

TEST_F(MenuScreensTest, ASpinnersDotsGrowToTenLettersAndStartAgain) {
  engine.beginComposition();
  eng::Object& o = engine.create("Spinner");
  auto& text = o.add<eng::ui::Text>();
  o.add<loadRotater>().loadingTxt = &text;
  engine.endComposition();
  EXPECT_EQ(text.text, "Loading.");  // no language table in this scene
  const char* expected[] = {"Loading..", "Loading...", "Loading.", "Loading.."};
  // The checks fall at frames 89, 119, 149 and 179 from here, each one frame short of a
  // half-second mark, so none of them lands on the frame where the text changes.
  seconds(0.99f);
  for (const char* t : expected) {
    seconds(0.5f);
    EXPECT_EQ(text.text, t);
  }
  // It turns three degrees every frame, about its own axis.
  const float before = eng::eulerAngles(o.local().rotation).z;
  engine.frame();
  // The angle falls by 3 each frame, and wrapping turns -3 into 357. The wrap also keeps the
  // result the same when the turn crosses zero.
  EXPECT_NEAR(eng::wrapDegrees(eng::eulerAngles(o.local().rotation).z - before), 357, 1e-2);
}

TEST_F(MenuScreensTest, PickingALanguageStoresItShowsItAndTicksOnlyIt) {
  engine.beginComposition();
  auto& table = engine.create("Table").add<languageSetup>();
  table.tableText = "key\tenglish\tfrench\tgerman\nplay\tPLAY\tJOUER\tSPIELEN\n";
  eng::Object& panel = engine.create("Languages");
  auto& list = panel.add<languagePanel>();
  // The order of the children matters, since the list finds them by position: child 0 is the
  // label, child 1 the tick.
  auto item = [](eng::Object& parent, const char* name) -> eng::Object& {
    eng::Object& o = parent.addChild(name);
    o.addChild("Label").add<eng::ui::Text>();
    o.addChild("Tick");
    return o;
  };
  eng::Object& button = item(panel, "Current");
  button.addChild("Arrow");  // child 1 of the button is the arrow
  list.mainLanguage = &button;
  eng::Object& items = panel.addChild("Items");
  list.langParentObj = &items;
  // Four entries for three languages, so the last has no language to show.
  for (const char* n : {"a", "b", "c", "spare"}) list.languageList.emplace_back(&item(items, n));
  engine.endComposition();
  engine.frame();
  EXPECT_FALSE(items.activeSelf());
  // The entries were composed as a, b and c; the list has renamed them after the table's
  // languages, in column order.
  EXPECT_EQ(list.languageList[1]->name(), "french");
  EXPECT_TRUE(list.languageList[0]->children()[1]->activeSelf());  // english is ticked

  list.langSelectionScreen();
  EXPECT_TRUE(list.langListOpen);
  // One pick has to do all that follows: close the list, store the choice, switch the table,
  // relabel the button and move the tick from entry 0 to entry 2.
  list.selectLang(*list.languageList[2]);
  EXPECT_FALSE(list.langListOpen);
  EXPECT_EQ(engine.prefs().getString("selectedLanguage"), "german");
  EXPECT_EQ(languageSetup::langObj->getTxtFromXml("play"), "SPIELEN");
  EXPECT_EQ(button.children()[0]->get<eng::ui::Text>()->text, "german");
  EXPECT_FALSE(list.languageList[0]->children()[1]->activeSelf());
  EXPECT_TRUE(list.languageList[2]->children()[1]->activeSelf());
}

}  // namespace
