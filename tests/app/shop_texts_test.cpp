// The words that the shop writes itself (a state, a price, a way to unlock, an item's name, the
// row's captions), for every item of every category in every language of the interface's table:
// each character has a glyph and the text fits its place at a size that still reads.
#include <string>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/menus/upgrade_page.h"
#include "game/progress/upgrade_shop.h"
#include "tests/app/texts_on_screen.h"

namespace {

struct ShopTexts : texts::StartedGame {
  ShopTexts() : StartedGame("shop-texts") {}
  void check(eng::Object& page, const std::string& when) {
    texts::eachText(page, [&](eng::Object& owner, eng::ui::Text& text) {
      if (!text.text.empty()) texts::expectFits(text, texts::path(owner) + " " + when);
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
