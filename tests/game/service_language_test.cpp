// The services' language table, its column choice and its observers; the language board.
#include "game/localisation/service_language.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/texture.h"
#include "engine/store/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/language_selection.h"
#include "game/services/plugin_manager.h"

namespace {

// Loads a small two-language table through a TextReader, then checks how it is read, how a
// language is chosen and how texts and the board follow the choice. The table and the observer
// list are static, so the constructor empties them before composing the reader. The chosen column
// travels between the handler, the board and the tests as the LanguageIndex preference.
struct ServiceLanguageTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  ServiceLanguageTest() {
    Localization::TextReader::allLanguages.clear();
    LanguageHandler::observers.clear();
    LanguageHandler::isSceneLoading = true;
    engine.beginComposition();
    // The title row and the first text row end in \r\n and the last in \n alone. The "bad" row has
    // one text for two columns, which makes it the short row of the first test.
    engine.create("Reader").add<Localization::TextReader>().allLangCombinedText =
        "key\tEnglish\tarabic\r\nThank You\tThank you\tشكرا\r\nbad\tonly one\n";
    engine.endComposition();
  }
};

TEST_F(ServiceLanguageTest, ColumnsAreNamedInCapitalsAndShortRowsEndTheLoad) {
  const auto& languages = Localization::TextReader::allLanguages;
  ASSERT_EQ(languages.size(), 2u);
  EXPECT_EQ(languages[1].name, "ARABIC");                     // the carriage return is trimmed from the name
  EXPECT_EQ(languages[1].ValueOfKey("Thank You"), "شكرا\r");  // but kept at the end of a text
  // The short row did carry a text for column 0, yet nothing of it is stored, and looking up its
  // key gives an empty text.
  EXPECT_EQ(languages[0].ValueOfKey("bad"), "");
  EXPECT_EQ(LanguageHandler::GetCurrentLanguageText("Thank You"), "Thank you");
}

TEST_F(ServiceLanguageTest, TheHandlerChoosesByNameInAnyCaseAndTheObserversFollow) {
  engine.registerScene("Page", [](eng::Engine& e) {
    eng::Object& o = e.create("Thanks");
    auto& text = o.add<eng::ui::Text>();
    auto& observer = o.add<UITextObserver>();
    observer.key = "Thank You";
    observer.textHolder = &text;
    e.create("Handler").add<LanguageHandler>();
  });
  engine.loadScene("Page");
  engine.frame();
  engine.frame();
  auto* text = engine.find("Thanks")->get<eng::ui::Text>();
  EXPECT_EQ(text->text, "Thank you");  // applied once the scene has loaded
  // Matches the stored name ARABIC, which is column 1. The observer's label changes within this
  // call, as no frame runs before it is read.
  LanguageHandler::Instance()->SetLanguageIndex("arabic");
  EXPECT_EQ(engine.prefs().getInt("LanguageIndex"), 1);
  EXPECT_EQ(text->text, "شكرا\r");
  // A name that no column has leaves the stored index at 1.
  LanguageHandler::Instance()->SetLanguageIndex("klingon");
  EXPECT_EQ(engine.prefs().getInt("LanguageIndex"), 1);
}

TEST_F(ServiceLanguageTest, TheBoardLightsTheChoiceAndStandsOnceOnTheBackStack) {
  PluginManager::hub();
  StackManager& stack = *PellamLibHandler_Pellam::Instance->StackManager;
  // Both textures hold an empty image; the checks compare pointers, so two separate objects are
  // enough to tell lit from normal.
  auto normal = std::make_shared<eng::Texture>(eng::Image{});
  auto lit = std::make_shared<eng::Texture>(eng::Image{});
  engine.beginComposition();
  eng::Object& page = engine.create("LanguageSelection");
  auto& board = page.add<LanguageSelection>();
  eng::Object& buttons = page.addChild("Board");
  for (const char* n : {"en", "ar"}) buttons.addChild(n).add<eng::ui::Image>();
  board.Board = &buttons;
  board.normaltx = normal;
  board.hilighttx = lit;
  // Hidden while still composing, so that the setActive(true) below is the page's first showing
  // and the one that puts its entry on the stack.
  page.setActive(false);
  engine.endComposition();

  page.setActive(true);
  EXPECT_EQ(buttons.children()[0]->get<eng::ui::Image>()->texture, lit);  // column 0 with no choice
  page.setActive(false);
  page.setActive(true);  // again while its entry is on top: no second entry
  EXPECT_EQ(stack.pages.size(), 1u);
  // The preference is stored here by the test, ahead of the call that lights button 1.
  engine.prefs().setInt("LanguageIndex", 1);
  board.OnLanguageSelect(1);
  EXPECT_EQ(buttons.children()[1]->get<eng::ui::Image>()->texture, lit);
  PellamLibHandler_Pellam::Instance->OnBackButton();  // the back key closes it
  EXPECT_FALSE(page.activeSelf());
  EXPECT_TRUE(stack.pages.empty());
}

}  // namespace
