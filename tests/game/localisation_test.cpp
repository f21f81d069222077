// The language table: its languages, its texts by key, and the texts on screen that follow it.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/localised_text.h"

namespace {

// Builds a language table from tab-separated text and checks what it then gives, both asked
// directly and through texts placed in a scene. The listener counts the event that a completed
// load raises, and it exists before any table does, so the first load is counted too. A text in
// the scene takes its words by key from the table in use and is given forty frames to follow a
// change of language.
struct Changes : eng::Behaviour {
  int heard = 0;
  void onEnable() override { languageSetup::languageSetupEvent.subscribe(*this, &Changes::changed); }
  void onDisable() override { languageSetup::languageSetupEvent.unsubscribe(*this, &Changes::changed); }
  void changed() { ++heard; }
};

struct LanguageTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  Changes& changes = engine.create("Listener").add<Changes>();
  // The text has to be set between the two composition calls. The frame afterwards lets the table
  // load it and choose a language before a test looks at it.
  languageSetup& table(std::string text) {
    engine.beginComposition();  // the table is read when it is created, as in a scene
    auto& t = engine.create("Table").add<languageSetup>();
    t.tableText = std::move(text);
    engine.endComposition();
    engine.frame();
    return t;
  }
};

// The header may write a language in any case; the list and the stored choice hold it in lower
// case. An underscore stays in the plain text and becomes a line break only in getNsetText.
TEST_F(LanguageTest, TheFirstStartStoresEnglishAndFindsItsColumnInAnyCase) {
  auto& t = table("key\tEnglish\tArabic\nloading\tLoading\tجار التحميل\ntwo_words\tOne_Two\tا_ب\n");
  EXPECT_EQ(engine.prefs().getString("selectedLanguage"), "english");
  EXPECT_EQ(t.languagesList, (std::vector<std::string>{"english", "arabic"}));
  EXPECT_EQ(t.getTxtFromXml("two_words"), "One_Two");
  EXPECT_EQ(t.getNsetText("two_words"), "One\nTwo");
  EXPECT_EQ(t.getTxtFromXml("Loading"), "");  // keys are exact
  t.setLanguage("ARABIC");
  // The key column counts as 0, so Arabic has index 2 here although it is entry 1 of
  // languagesList.
  EXPECT_EQ(t.index, 2);
  EXPECT_EQ(t.getTxtFromXml("loading"), "جار التحميل");
  t.setLanguage("klingon");
  EXPECT_EQ(t.index, -1);
  EXPECT_EQ(t.getTxtFromXml("loading"), "جار التحميل");  // the last language stays in use
}

TEST_F(LanguageTest, CarriageReturnsAndAnEmptyLastRowLoadEveryRow) {
  // The extra line break leaves an empty row between a and b, and the last one an empty row after
  // b. Neither may end the load.
  auto& t = table("key\tenglish\r\na\tAlpha\r\n\nb\tBeta\r\n");
  EXPECT_EQ(t.getTxtFromXml("a"), "Alpha");
  EXPECT_EQ(t.getTxtFromXml("b"), "Beta");
  // One event for the whole load, not one for each row.
  EXPECT_EQ(changes.heard, 1);
}

TEST_F(LanguageTest, ARowWithoutTheColumnOrARepeatedKeyEndsTheLoadThere) {
  // Row b has an English cell but no French one. The first load, in English, passes every row, and
  // only the change to French breaks off at b, after a is in and before c.
  auto& t = table("key\tenglish\tfrench\na\tA\tAa\nb\tB\nc\tC\tCc\n");
  t.setLanguage("french");
  EXPECT_EQ(t.getTxtFromXml("a"), "Aa");
  EXPECT_EQ(t.getTxtFromXml("c"), "");
  EXPECT_EQ(changes.heard, 1);  // the first load's; the broken one raised nothing
}

TEST_F(LanguageTest, ATextFollowsTheTableAndKeepsItsWordsForAMissingKey) {
  // The columns x3 to x6 only push Turkish out to column 7.
  table("key\tenglish\tarabic\tx3\tx4\tx5\tx6\tturkish\nplay\tPLAY\tالعب\t3\t4\t5\t6\tOYNA\n");
  engine.beginComposition();
  eng::Object& o = engine.create("Play");
  auto& text = o.add<eng::ui::Text>();
  text.text = "as composed";
  text.style.size = 30;
  auto& words = o.add<setLanguageText>();
  words.txtAttribute = "PLAY";  // looked up in lower case
  engine.endComposition();
  engine.frame();
  EXPECT_EQ(text.text, "PLAY");

  languageSetup::langObj->setLanguage("turkish");  // column 7: drawn at 0.8 of its size
  for (int i = 0; i < 40; ++i) engine.frame();
  EXPECT_EQ(text.text, "OYNA");
  EXPECT_EQ(text.style.size, 24);

  engine.beginComposition();
  eng::Object& other = engine.create("Missing");
  auto& missing = other.add<eng::ui::Text>();
  missing.text = "kept";
  other.add<setLanguageText>().txtAttribute = "nosuchkey";
  engine.endComposition();
  languageSetup::langObj->localLanguage = "arabic";
  languageSetup::langObj->setLanguage("arabic");
  for (int i = 0; i < 40; ++i) engine.frame();
  EXPECT_EQ(missing.text, "kept");
  EXPECT_EQ(text.text, "العب");
  // Back to the composed 30 after the 24 of Turkish, so the factor is taken from the first size
  // and doesn't build up from one change to the next.
  EXPECT_EQ(text.style.size, 30);
}

TEST_F(LanguageTest, ATextSetBeforeItWasEverShownKeepsItsSize) {
  table("key\tenglish\nplay\tPLAY\n");
  engine.beginComposition();
  eng::Object& page = engine.create("Page");
  eng::Object& o = page.addChild("Play");
  auto& text = o.add<eng::ui::Text>();
  text.style.size = 30;
  auto& words = o.add<setLanguageText>();
  words.txtRef = &text;
  words.txtAttribute = "play";
  page.setActive(false);  // hidden before its texts are first shown
  engine.endComposition();
  // Called by hand, with txtRef already set, because the component on the hidden page hasn't been
  // shown and the text must still come out right.
  words.setText();
  EXPECT_EQ(text.text, "PLAY");
  EXPECT_EQ(text.style.size, 30);
}

}  // namespace
