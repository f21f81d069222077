// Every text of every page of the game, shown or not, in every language of the interface's table:
// its key is in the table, each of its characters has a glyph, and it fits its place at a size
// that still reads.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "game/level/levels_manager.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/localised_text.h"
#include "game/menus/select_world.h"

namespace {

/// A text that shrinks to fit its place may shrink to this and no further and still read on the
/// game's 1280x720 screen; a text composed smaller stays as composed.
constexpr float kSmallestReadable = 18;  // px
constexpr int kStartUpFrames = 600;

/// The scenes that carry pages; the level carries the ride's.
const char* const kScenes[] = {"MainMenu", "InGameNew", "Login"};

void eachObject(eng::Object& o, const std::function<void(eng::Object&)>& visit) {
  visit(o);
  for (const auto& child : o.children()) eachObject(*child, visit);
}

std::string path(const eng::Object& o) {
  std::string p = o.name();
  for (const eng::Object* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
  return p;
}

class PageTexts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() / ("scree-texts-" + std::string(GetParam()));
    std::filesystem::remove_all(data_);
    game_.emplace(app::startGame({.dataDir = data_.string(), .userSettings = false, .faultsAreFatal = true}));
    eng::Engine& e = *game_->engine;
    for (int i = 0; i < kStartUpFrames &&
                    (e.sceneName().empty() || e.sceneName() == "SampleScene" || e.sceneName() == "BaseScene");
         ++i)
      e.frame();
    SelectWorld_TW::selectedWorld = 1;
    LevelsManager::levelToLoad = 0;
    e.loadScene(GetParam());
    e.frame();
    e.frame();
    ASSERT_EQ(e.sceneName(), GetParam());
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(data_);
  }

  std::filesystem::path data_;
  std::optional<app::Game> game_;
};

TEST_P(PageTexts, EveryTextIsInTheTableHasItsGlyphsAndFitsItsPlaceInEveryLanguage) {
  eng::Engine& e = *game_->engine;
  languageSetup* table = languageSetup::langObj.get();
  ASSERT_NE(table, nullptr);
  std::vector<setLanguageText*> texts;
  for (const auto& root : e.roots())
    eachObject(*root, [&](eng::Object& o) {
      if (auto* words = o.get<setLanguageText>(); words && !words->isFB_Txt) texts.push_back(words);
    });
  ASSERT_FALSE(texts.empty()) << GetParam() << " shows no text from the table";
  const std::vector<std::string> languages = table->languagesList;
  ASSERT_EQ(languages.size(), 10u);
  for (const std::string& language : languages) {
    table->setLanguage(language);
    for (setLanguageText* words : texts) {
      eng::ui::Text* text = words->txtRef ? words->txtRef.get() : words->object().get<eng::ui::Text>();
      ASSERT_NE(text, nullptr) << path(words->object());
      words->txtRef = text;
      const std::string key = words->txtAttribute.empty() ? words->object().name() : words->txtAttribute;
      const std::string where = path(words->object()) + " (\"" + key + "\") in " + language;
      // A page composed in one language keeps its size as composed in every other.
      if (words->myIntFontSize <= 0) words->myIntFontSize = text->style.size;
      EXPECT_FALSE(table->getTxtFromXml(key).empty()) << where << ": no such key";
      words->setText();
      const eng::vec2 place = text->rectSize();
      const eng::ScreenRect box{eng::vec2(0), place};
      for (const eng::PlacedGlyph& g : eng::placeGlyphs(text->text, box, text->style))
        EXPECT_FALSE(g.missing) << where << ": no glyph for byte " << g.byte << " of " << text->text;
      const eng::TextMetrics m = eng::measureText(text->text, text->style, place);
      EXPECT_TRUE(m.fits && m.usedSize >= std::min(kSmallestReadable, text->style.size))
          << where << ": \"" << text->text << "\" needs more than " << place.x << "x" << place.y
          << " px (drawn at " << m.usedSize << " of " << text->style.size << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PageTexts, ::testing::ValuesIn(kScenes));

}  // namespace
