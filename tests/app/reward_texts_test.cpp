// The words that the reward pages write themselves (a day's name, a level, a prize, a reward's
// label, what to wait for), in every language of the interface's table: each character has a
// glyph and the text fits its place at a size that still reads.
#include <string>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/menus/daily_bonus_pages.h"
#include "game/menus/daily_challenge.h"
#include "game/progress/daily_bonus_timer.h"
#include "tests/app/texts_on_screen.h"

namespace {

struct RewardTexts : texts::StartedGame {
  RewardTexts() : StartedGame("reward-texts") {}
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
      texts::eachText(*o, [&](eng::Object& owner, eng::ui::Text& text) {
        if (!text.text.empty()) texts::expectFits(text, texts::path(owner) + " " + when);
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
