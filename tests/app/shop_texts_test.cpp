// The words that the shop writes itself (a state, a price, a way to unlock, an item's name, the
// row's captions), for every item of every category in every language of the interface's table:
// each character has a glyph and the text fits its place at a size that still reads.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/progress/upgrade_page.h"
#include "game/progress/upgrade_shop.h"

namespace {

constexpr float kSmallestReadable = 18;  // px, as for the texts from the table
constexpr int kStartUpFrames = 600;

void eachText(eng::Object& o, const std::function<void(eng::Object&, eng::ui::Text&)>& visit) {
  if (auto* text = o.get<eng::ui::Text>()) visit(o, *text);
  for (const auto& child : o.children()) eachText(*child, visit);
}

std::string path(const eng::Object& o) {
  std::string p = o.name();
  for (const eng::Object* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
  return p;
}

struct ShopTexts : ::testing::Test {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "scree-shop-texts";
  std::optional<app::Game> game;

  ShopTexts() {
    std::filesystem::remove_all(data);
    game.emplace(app::startGame({.dataDir = data.string(), .userSettings = false, .faultsAreFatal = true}));
    for (int i = 0; i < kStartUpFrames && engine().sceneName() != "MainMenu"; ++i) engine().frame();
  }
  ~ShopTexts() override {
    game.reset();
    std::filesystem::remove_all(data);
  }
  eng::Engine& engine() { return *game->engine; }
  void check(eng::Object& page, const std::string& when) {
    eachText(page, [&](eng::Object& owner, eng::ui::Text& text) {
      if (text.text.empty()) return;
      const std::string where = path(owner) + " \"" + text.text + "\" " + when;
      const eng::vec2 place = text.rectSize();
      for (const eng::PlacedGlyph& g : eng::placeGlyphs(text.text, {eng::vec2(0), place}, text.style))
        EXPECT_FALSE(g.missing) << where << ": no glyph for byte " << g.byte;
      const eng::TextMetrics m = eng::measureText(text.text, text.style, place);
      EXPECT_TRUE(m.fits && m.usedSize >= std::min(kSmallestReadable, text.style.size))
          << where << " needs more than " << place.x << "x" << place.y << " px (drawn at " << m.usedSize
          << " of " << text.style.size << ")";
    });
  }
};

TEST_F(ShopTexts, EveryWrittenTextHasItsGlyphsAndFitsInEveryLanguage) {
  languageSetup* table = languageSetup::langObj.get();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(engine().sceneName(), "MainMenu");
  UpgradePage_Tarnwick* page = UpgradePage_Tarnwick::instance.get();
  ASSERT_NE(page, nullptr);
  UpgradeController_TW& shop = *page->upgradeCtrScriptRef;
  page->Open();
  engine().frame();
  for (const std::string& language : table->languagesList) {
    table->setLanguage(language);
    for (const std::string& category : shop.selections) {
      shop.SelectCategory(category);
      for (int item = 1; item <= UpgradeController_TW::kItems; ++item) {
        shop.pickItem(item);
        shop.BuyAlert->setActive(true);
        engine().frame();
        check(page->object(), category + " " + std::to_string(item) + " in " + language);
      }
    }
  }
}

}  // namespace
