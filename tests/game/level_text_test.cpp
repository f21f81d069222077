// The level text of the editor: its exact form, its numbers in any locale, what a malformed text
// gives, and the ids it is stored under.
#include "game/editor/level_text.h"

#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr std::array<std::string_view, 3> kPieces{"Long1", "Ramp2", "train bogi"};

LevelTextRead read(std::string_view text) { return readLevelText(text, kPieces); }

TEST(LevelText, IsWrittenExactlyAndReadsBackWhole) {
  const LevelDescription level{
      .theme = 1,
      .length = 2,
      .pieces = {{"Long1", 12.5f, -3, 0}, {"Ramp2", 40.75f, -1.25f, 15}, {"train bogi", -0.0f, 1e-5f, 350}}};
  const std::string text = writeLevelText(level);
  EXPECT_EQ(text,
            "<levels skyno='1_2'><el name='Long1' xx='12.5' yy='-3' rotz='0' />"
            "<el name='Ramp2' xx='40.75' yy='-1.25' rotz='15' />"
            "<el name='train bogi' xx='0' yy='1E-05' rotz='350' /></levels>");
  const LevelTextRead back = read(text);
  ASSERT_TRUE(back.level) << back.problem;
  EXPECT_EQ(*back.level, level);

  const LevelDescription empty{.theme = 3, .length = 3};
  EXPECT_EQ(writeLevelText(empty), "<levels skyno='3_3'></levels>");
  EXPECT_EQ(read(writeLevelText(empty)).level, empty);
}

TEST(LevelText, NumbersKeepSevenDigitsAndAPointWhateverTheLocale) {
  const std::pair<float, const char*> written[] = {
      {12.5f, "12.5"},     {-3, "-3"},          {1234567, "1234567"},    {12345678, "1.234568E+07"},
      {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {1.0f / 3, "0.3333333"}, {359.99f, "359.99"},
  };
  for (const auto& [value, text] : written) {
    EXPECT_EQ(formatLevelNumber(value), text);
    ASSERT_TRUE(parseLevelNumber(text)) << text;
    EXPECT_FLOAT_EQ(*parseLevelNumber(text), value) << text;
  }
  // The texts that comma locales wrote read as they were meant.
  for (const auto& [text, value] :
       {std::pair{"12,5", 12.5f}, {"-0,25", -0.25f}, {"+7", 7.0f}, {"1,5E+07", 1.5e7f}})
    EXPECT_EQ(parseLevelNumber(text), value) << text;
  for (const char* bad : {"", "nan", "-inf", "1e39", "1,234.5", "1.2.3", "12a", "0x10", " 1", ",", "E5"})
    EXPECT_FALSE(parseLevelNumber(bad)) << bad;
}

TEST(LevelText, AMalformedTextGivesNoLevelAndSaysWhy) {
  const struct {
    const char* text;
    const char* problem;  // a part of what the player is told
  } cases[] = {
      {"", "not well-formed"},
      {"<levels skyno='1_2'><el name='Long1' xx='1' yy='2' rotz='0' />", "not well-formed"},
      {"<main></main>", "<main>"},
      {"<levels></levels>", "no theme and length"},
      {"<levels skyno='12'></levels>", "no theme and length"},
      {"<levels skyno='a_2'></levels>", "not numbers"},
      {"<levels skyno='1_4'></levels>", "length 4"},
      {"<levels skyno='1_1'><el xx='1' yy='2' rotz='0' /></levels>", "piece 1 has no name"},
      {"<levels skyno='1_1'><el name='Long1' xx='1' yy='2' rotz='0' /><el name='Long9' xx='1' yy='2' "
       "rotz='0' />"
       "</levels>",
       "piece 2 is \"Long9\""},
      {"<levels skyno='1_1'><el name='Long1' xx='nan' yy='2' rotz='0' /></levels>", "no usable xx"},
      {"<levels skyno='1_1'><el name='Long1' xx='1' yy='1e40' rotz='0' /></levels>", "no usable yy"},
      {"<levels skyno='1_1'><el name='Long1' xx='1' yy='2' /></levels>", "no usable rotz"},
  };
  for (const auto& c : cases) {
    const LevelTextRead r = read(c.text);
    EXPECT_FALSE(r.level) << c.text;
    EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.text << " gave: " << r.problem;
  }
  // However deep a hostile text nests, the reader refuses it rather than running out of stack.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<levels skyno='0_1'>";
  for (int i = 0; i < 100000; ++i) deep += "</levels>";
  EXPECT_FALSE(read(deep).level);
}

TEST(LevelText, AThemeOutsideTheFourReadsAsTheFirst) {
  for (const char* skyno : {"4_1", "-1_1", "99_1"}) {
    const LevelTextRead r = read(std::string("<levels skyno='") + skyno + "'></levels>");
    ASSERT_TRUE(r.level) << r.problem;
    EXPECT_EQ(r.level->theme, 0) << skyno;
  }
  EXPECT_EQ(read("<levels skyno='2_1'></levels>").level->theme, 2);
}

TEST(LevelText, ANewIdIsSixDigitsFromOneToEightAndNeverOneInUse) {
  // The draws come from a script: the first id drawn is taken, the second free.
  std::vector<int> digits{1, 2, 3, 4, 5, 6, 8, 8, 1, 1, 2, 7};
  size_t next = 0;
  const auto scripted = [&](int lo, int hi) {
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 9);
    return digits[next++ % digits.size()];
  };
  const std::set<std::string> taken{"123456"};
  const auto inUse = [&](const std::string& id) { return taken.contains(id); };
  EXPECT_EQ(drawLevelId(scripted, inUse), "881127");

  // When chance keeps meeting taken ids, the first free one in order is given.
  const auto always = [](int, int) { return 1; };
  const std::set<std::string> crowded{"111111", "111112", "111113"};
  EXPECT_EQ(drawLevelId(always, [&](const std::string& id) { return crowded.contains(id); }), "111114");
  EXPECT_EQ(drawLevelId(always, [](const std::string&) { return true; }), "");
}

}  // namespace
