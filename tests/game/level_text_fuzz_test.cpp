// The level reader under a mutation fuzzer: texts made by breaking good ones in every way a stored
// text could be broken. None may crash it, and any text that it reads must write and read back as
// the same level. It runs for SCREE_FUZZ_SECONDS (two by default; ./check sanitize gives it minutes).
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "game/editor/inventory_list.h"
#include "game/editor/level_text.h"

namespace {

const char* const kSeeds[] = {
    "<levels skyno='1_2'><el name='Long1' xx='12.5' yy='-3' rotz='0' />"
    "<el name='train bogi' xx='40,75' yy='-1.25' rotz='350' /></levels>",
    "<levels skyno='0_1'></levels>",
    "<levels skyno='3_3'><el name='AnimType6' xx='1.234568E+07' yy='1E-05' rotz='359.99' /></levels>",
};
// Pieces of markup and numbers that a mutation may put anywhere.
const char* const kTokens[] = {"<",   ">",    "/>",    "</levels>", "<el ",    "name='",   "xx='",
                               "'",   "\"",   "&amp;", "&#0;",      "<!--",    "-->",      "<![CDATA[",
                               "]]>", "_",    ",",     ".",         "E+99",    "-",        "nan",
                               "inf", "1e39", "\x01",  "\xff\xfe",  "skyno='", "<levels>", "9999999999"};

std::string mutate(std::string text, std::mt19937& rng) {
  const int edits = std::uniform_int_distribution<int>(1, 8)(rng);
  for (int i = 0; i < edits; ++i) {
    const size_t at = text.empty() ? 0 : std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
      case 0:
        if (!text.empty()) text[at] = static_cast<char>(rng());
        break;
      case 1:
        if (!text.empty()) text.erase(at, std::uniform_int_distribution<size_t>(1, 12)(rng));
        break;
      case 2:
        text.insert(at, kTokens[rng() % std::size(kTokens)]);
        break;
      case 3:
        if (!text.empty())
          text.insert(at, text.substr(at, std::uniform_int_distribution<size_t>(1, 40)(rng)));
        break;
      case 4:
        text = text.substr(0, at);
        break;
      default:
        text.insert(at, std::string(std::uniform_int_distribution<size_t>(1, 64)(rng), '<'));
        break;
    }
  }
  return text;
}

TEST(LevelTextFuzz, NoTextCrashesTheReaderAndWhatReadsWritesBackTheSame) {
  const char* env = std::getenv("SCREE_FUZZ_SECONDS");
  const double seconds = env ? std::atof(env) : 2.0;
  std::mt19937 rng(20261230);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0, read = 0;
  while (std::chrono::steady_clock::now() < end) {
    const std::string text = mutate(kSeeds[rng() % std::size(kSeeds)], rng);
    const LevelTextRead r = readLevelText(text, InventoryList::objectNames);
    ++runs;
    if (!r.level) {
      ASSERT_FALSE(r.problem.empty()) << text;
      continue;
    }
    ++read;
    const LevelTextRead again = readLevelText(writeLevelText(*r.level), InventoryList::objectNames);
    ASSERT_TRUE(again.level) << text << "\n" << again.problem;
    ASSERT_EQ(writeLevelText(*again.level), writeLevelText(*r.level)) << text;
  }
  RecordProperty("runs", std::to_string(runs));
  EXPECT_GT(read, 0) << "some mutations must stay readable, or the fuzzer tests nothing but refusals";
  EXPECT_GT(runs - read, 0);
}

}  // namespace
