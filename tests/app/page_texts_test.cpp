// Every text of every page of the game, shown or not, in every language of the interface's table:
// its key is in the table, each of its characters has a glyph, and it fits its place at a size
// that still reads.
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/editor/legacy_tutorial.h"
#include "game/level/levels_manager.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/localised_text.h"
#include "game/menus/select_world.h"
#include "tests/app/texts_on_screen.h"

namespace {

using texts::path;

/// The scenes that carry pages; the level carries the ride's.
const char* const kScenes[] = {"MainMenu", "InGameNew", "Login", "LevelEditor", "TutorialScene"};

class PageTexts : public texts::StartedGame, public ::testing::WithParamInterface<const char*> {
 protected:
  PageTexts() : StartedGame(std::string("texts-") + GetParam()) {
    SelectWorld_TW::selectedWorld = 1;
    LevelsManager::levelToLoad = 0;
    engine().loadScene(GetParam());
    engine().frame();
    engine().frame();
  }
};

TEST_P(PageTexts, EveryTextIsInTheTableHasItsGlyphsAndFitsItsPlaceInEveryLanguage) {
  ASSERT_EQ(engine().sceneName(), GetParam());
  eng::Engine& e = engine();
  languageSetup* table = languageSetup::langObj.get();
  ASSERT_NE(table, nullptr);
  std::vector<setLanguageText*> localised;
  for (const auto& root : e.roots())
    texts::eachObject(*root, [&](eng::Object& o) {
      if (auto* words = o.get<setLanguageText>(); words && !words->isFB_Txt) localised.push_back(words);
    });
  ASSERT_FALSE(localised.empty()) << GetParam() << " shows no text from the table";
  const std::vector<std::string> languages = table->languagesList;
  ASSERT_EQ(languages.size(), 10u);
  for (const std::string& language : languages) {
    table->setLanguage(language);
    for (setLanguageText* words : localised) {
      eng::ui::Text* text = words->txtRef ? words->txtRef.get() : words->object().get<eng::ui::Text>();
      ASSERT_NE(text, nullptr) << path(words->object());
      words->txtRef = text;
      const std::string key = words->txtAttribute.empty() ? words->object().name() : words->txtAttribute;
      const std::string where = fmt::format("{} (\"{}\") in {}", path(words->object()), key, language);
      // A page composed in one language keeps its size as composed in every other.
      if (words->myIntFontSize <= 0) words->myIntFontSize = text->style.size;
      EXPECT_FALSE(table->getTxtFromXml(key).empty()) << where << ": no such key";
      words->setText();
      texts::expectFits(*text, where);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PageTexts, ::testing::ValuesIn(kScenes));

class TutorialTexts : public texts::StartedGame {
 protected:
  TutorialTexts() : StartedGame("texts-tutorial") {
    engine().loadScene("TutorialScene");
    engine().frame();
    engine().frame();
  }
};

// The tutorial's pages share one caption, which shows one page's words at a time.
TEST_F(TutorialTexts, EveryPagesWordsFitTheCaptionInEveryLanguage) {
  TutSprite* pages = nullptr;
  for (const auto& root : engine().roots())
    texts::eachObject(*root, [&](eng::Object& o) {
      if (auto* found = o.get<TutSprite>()) pages = found;
    });
  ASSERT_NE(pages, nullptr);
  ASSERT_TRUE(pages->caption);
  setLanguageText& caption = *pages->caption;
  eng::ui::Text& text = *caption.txtRef;
  languageSetup* table = languageSetup::langObj.get();
  ASSERT_EQ(pages->tutTexts.size(), pages->tutImages.size());
  for (const std::string& language : table->languagesList) {
    table->setLanguage(language);
    for (const std::string& key : pages->tutTexts) {
      caption.txtAttribute = key;
      caption.setText();
      EXPECT_FALSE(table->getTxtFromXml(key).empty()) << key << ": no such key";
      texts::expectFits(text, fmt::format("{} in {}", key, language));
    }
  }
}

}  // namespace
