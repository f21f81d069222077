// The words that the reward pages write themselves (a day's name, a level, a prize, a reward's
// label, what to wait for), in every language of the interface's table: each character has a
// glyph and the text fits its place at a size that still reads.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/progress/daily_bonus_pages.h"
#include "game/progress/daily_bonus_timer.h"
#include "game/progress/daily_challenge.h"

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

struct RewardTexts : ::testing::Test {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "scree-reward-texts";
  std::optional<app::Game> game;

  RewardTexts() {
    std::filesystem::remove_all(data);
    game.emplace(app::startGame({.dataDir = data.string(), .userSettings = false, .faultsAreFatal = true}));
    for (int i = 0; i < kStartUpFrames && engine().sceneName() != "MainMenu"; ++i) engine().frame();
  }
  ~RewardTexts() override {
    game.reset();
    std::filesystem::remove_all(data);
  }
  eng::Engine& engine() { return *game->engine; }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine().frame();
  }
  void show(eng::Object& page) {
    page.setActive(false);
    page.setActive(true);
    seconds(0.3f);
  }
  /// Every text the pages hold now, drawn or not.
  void check(const std::string& when) {
    // The social buttons stand on the menu page, which the daily challenge hides.
    eng::Object* canvas = engine().find("MainMenuCanvas");
    ASSERT_NE(canvas, nullptr);
    for (eng::Object* o : {engine().find("RewardPages"), canvas->find("MainMenuPage/SocialButtons")}) {
      ASSERT_NE(o, nullptr);
      eachText(*o, [&](eng::Object& owner, eng::ui::Text& text) {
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
  }
};

TEST_F(RewardTexts, EveryWrittenTextHasItsGlyphsAndFitsInEveryLanguage) {
  languageSetup* table = languageSetup::langObj.get();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(engine().sceneName(), "MainMenu");
  eng::Object* pages = engine().find("RewardPages");
  ASSERT_NE(pages, nullptr);
  DailyBonus* bonus = pages->find("DailyBonusPage")->get<DailyBonus>();
  eng::Object& rewards = *pages->find("DailyRewardsPage");
  auto& challenge = *pages->find("DailyChallengePage")->get<DailyChallangePage_TW>();
  const std::vector<std::string> languages = table->languagesList;
  for (const std::string& language : languages) {
    table->setLanguage(language);
    engine().prefs().deleteKey(RCCoins::kDayKey);
    engine().prefs().deleteKey(DailyBonusTimer::kDayKey);
    engine().prefs().deleteKey(DailyBonusTimer::keyy);
    show(bonus->object());
    bonus->ClaimTheBonus();
    seconds(1.2f);
    check("as the bonus is won in " + language);
    show(rewards);
    check("with a day to claim in " + language);
    rewards.get<DailyBonus_TW>()->ClaimBonus();
    show(rewards);
    check("with the day claimed in " + language);
    engine().prefs().setInt(RCCoins::kDayKey, DailyClaims::kMaxClaims);
    show(rewards);
    check("with every day claimed in " + language);
    rewards.setActive(false);
    challenge.Open();
    seconds(0.3f);
    check("with the challenge open in " + language);
    challenge.Close();
  }
}

}  // namespace
