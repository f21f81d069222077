// The two language tables as shipped: the ten languages in both, a text for every key in each,
// the English placeholders kept, and a glyph in the game's faces for every character.
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/platform/system_language.h"
#include "engine/text/text.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/language_table.h"
#include "game/localisation/service_language.h"

namespace {

constexpr const char* kInterfaceTable = "lang/MultiLanguage.txt";
constexpr const char* kServicesTable = "lang/MultiLanguageData.txt";
/// The languages the game speaks, by code; English is the first column, the one a first start
/// and the services' fallback both take.
constexpr const char* kLanguageCodes[] = {"en", "es", "fr", "de", "it", "pt", "ru", "tr", "id", "ar"};
constexpr size_t kLanguages = std::size(kLanguageCodes);

std::string asset(const char* relative) {
  std::ifstream in(std::string(SCREE_ASSETS) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A table's cells, row by row, without the empty row after its final line feed.
std::vector<std::vector<std::string>> cells(const std::string& table) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& row : tableRows(table))
    if (!row.empty()) rows.push_back(tableCells(row));
  return rows;
}

struct Table {
  const char* file;
  char lineBreak;  // what stands for a line break in its texts; 0 for none
};
constexpr Table kTables[] = {{kInterfaceTable, '_'}, {kServicesTable, 0}};

/// What a translation must carry over from the English text unchanged: format slots ("{0}",
/// "%d") and numbers, which the game fills in or the player is promised.
std::vector<std::string> fixedPieces(const std::string& english) {
  static const std::regex piece(R"(\{\d+\}|%[-+ #0-9.]*[a-zA-Z]|\d+)");
  std::vector<std::string> pieces;
  for (auto it = std::sregex_iterator(english.begin(), english.end(), piece); it != std::sregex_iterator();
       ++it)
    pieces.push_back(it->str());
  return pieces;
}

TEST(LanguageTables, BothTablesSpeakTheTenLanguagesInOneOrderUnderTheSystemsNames) {
  std::vector<std::string> expected;
  for (const char* code : kLanguageCodes) expected.push_back(lowerCased(eng::languageNamed(code)));
  std::vector<std::string> interface = cells(asset(kInterfaceTable)).at(0);
  std::vector<std::string> services = cells(asset(kServicesTable)).at(0);
  std::ranges::transform(services, services.begin(),
                         [](const std::string& name) { return lowerCased(name); });
  interface.erase(interface.begin());
  services.erase(services.begin());
  // The interface table's names are shown as they are in the language list, in lower case.
  EXPECT_EQ(interface, services);
  EXPECT_EQ(interface.front(), "english");
  std::ranges::sort(interface);
  std::ranges::sort(expected);
  EXPECT_EQ(interface, expected);
  for (const Table& table : kTables)
    EXPECT_EQ(asset(table.file).find('\r'), std::string::npos) << table.file << " has a carriage return";
}

struct Changes : eng::Behaviour {
  int heard = 0;
  void onEnable() override { languageSetup::languageSetupEvent.subscribe(*this, &Changes::changed); }
  void onDisable() override { languageSetup::languageSetupEvent.unsubscribe(*this, &Changes::changed); }
  void changed() { ++heard; }
};

TEST(LanguageTables, EveryKeyOfTheInterfaceTableHasATextInEveryLanguage) {
  eng::Engine engine{{.faultsAreFatal = true}};
  Changes& changes = engine.create("Listener").add<Changes>();
  engine.beginComposition();
  auto& table = engine.create("Table").add<languageSetup>();
  table.tableText = asset(kInterfaceTable);
  engine.endComposition();
  engine.frame();
  const auto rows = cells(table.tableText);
  ASSERT_EQ(table.languagesList.size(), kLanguages);
  for (const std::string& language : table.languagesList) {
    const int before = changes.heard;
    table.setLanguage(language);
    // The change is announced only when every row loaded.
    EXPECT_EQ(changes.heard, before + 1) << language;
    for (size_t r = 1; r < rows.size(); ++r)
      EXPECT_FALSE(table.getTxtFromXml(rows[r][0]).empty()) << language << ": " << rows[r][0];
  }
}

TEST(LanguageTables, EveryKeyOfTheServicesTableHasATextInEveryLanguage) {
  eng::Engine engine{{.faultsAreFatal = true}};
  Localization::TextReader::allLanguages.clear();
  engine.beginComposition();
  engine.create("Reader").add<Localization::TextReader>().allLangCombinedText = asset(kServicesTable);
  engine.endComposition();
  const auto rows = cells(asset(kServicesTable));
  const auto& languages = Localization::TextReader::allLanguages;
  ASSERT_EQ(languages.size(), kLanguages);
  for (const auto& language : languages) {
    EXPECT_EQ(language.keyValuePair.size(), rows.size() - 1) << language.name;
    for (size_t r = 1; r < rows.size(); ++r)
      EXPECT_FALSE(language.ValueOfKey(rows[r][0]).empty()) << language.name << ": " << rows[r][0];
  }
}

TEST(LanguageTables, EveryTranslationKeepsTheEnglishSlotsNumbersAndLineBreaks) {
  for (const Table& table : kTables) {
    const auto rows = cells(asset(table.file));
    for (size_t r = 1; r < rows.size(); ++r) {
      const auto& row = rows[r];
      ASSERT_EQ(row.size(), kLanguages + 1) << table.file << ": " << row[0];
      const std::string& english = row[1];
      for (size_t c = 2; c < row.size(); ++c) {
        for (const std::string& piece : fixedPieces(english))
          EXPECT_NE(row[c].find(piece), std::string::npos)
              << table.file << ": " << row[0] << " in " << rows[0][c] << " lacks " << piece;
        // The boxes are laid out for the English lines.
        if (table.lineBreak) {
          EXPECT_EQ(std::ranges::count(row[c], table.lineBreak), std::ranges::count(english, table.lineBreak))
              << table.file << ": " << row[0] << " in " << rows[0][c];
        }
      }
    }
  }
}

bool anyMissing(const std::vector<eng::PlacedGlyph>& glyphs) {
  return std::ranges::any_of(glyphs, [](const eng::PlacedGlyph& g) { return g.missing; });
}

TEST(LanguageTables, EveryCharacterHasAGlyphInTheFaceThatDrawsIt) {
  const eng::ScreenRect page{eng::vec2(0), eng::vec2(4000, 400)};
  const eng::TextStyle style{.size = 32, .shrinkToFit = false};
  // The check sees a character that no face has.
  ASSERT_TRUE(anyMissing(eng::placeGlyphs("漢", page, style)));
  for (const Table& table : kTables) {
    const auto rows = cells(asset(table.file));
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 1; c < rows[r].size(); ++c) {
        std::string text = rows[r][c];
        if (table.lineBreak) std::ranges::replace(text, table.lineBreak, '\n');
        const auto glyphs = eng::placeGlyphs(text, page, style);
        EXPECT_FALSE(glyphs.empty()) << table.file << ": " << rows[r][0] << " in " << rows[0][c];
        EXPECT_FALSE(anyMissing(glyphs))
            << table.file << ": " << rows[r][0] << " in " << rows[0][c] << ": " << text;
      }
    }
  }
}

bool overlap(const eng::PlacedGlyph& a, const eng::PlacedGlyph& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(LanguageTables, TheLinesOfATextKeepClearOfEachOther) {
  const eng::ScreenRect page{eng::vec2(0), eng::vec2(4000, 400)};
  const eng::TextStyle style{.size = 32, .shrinkToFit = false};
  const Table& table = kTables[0];
  const auto rows = cells(asset(table.file));
  for (size_t r = 1; r < rows.size(); ++r) {
    for (size_t c = 1; c < rows[r].size(); ++c) {
      std::string text = rows[r][c];
      std::ranges::replace(text, table.lineBreak, '\n');
      const size_t firstBreak = text.find('\n');
      if (firstBreak == std::string::npos) continue;
      // A mark that reaches into the line above reads as that line's.
      const auto glyphs = eng::placeGlyphs(text, page, style);
      for (const auto& upper : glyphs) {
        for (const auto& lower : glyphs) {
          if (upper.byte > static_cast<int>(firstBreak) || lower.byte < static_cast<int>(firstBreak))
            continue;
          EXPECT_FALSE(overlap(upper, lower)) << rows[r][0] << " in " << rows[0][c] << ": bytes "
                                              << upper.byte << " and " << lower.byte << " of " << text;
        }
      }
    }
  }
}

/// Whether the text's first character is in the Arabic block, whose lead bytes are D8 to DB.
bool startsWithArabic(const std::string& text) {
  constexpr unsigned char kFirstLead = 0xD8, kLastLead = 0xDB;
  const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
  return lead >= kFirstLead && lead <= kLastLead;
}

TEST(LanguageTables, ArabicTextsStartOnTheRight) {
  const eng::ScreenRect page{eng::vec2(0), eng::vec2(4000, 400)};
  const eng::TextStyle style{.size = 32, .shrinkToFit = false};
  for (const Table& table : kTables) {
    const auto rows = cells(asset(table.file));
    const auto column =
        std::ranges::find_if(rows[0], [](const std::string& name) { return lowerCased(name) == "arabic"; });
    ASSERT_NE(column, rows[0].end()) << table.file;
    const size_t c = static_cast<size_t>(column - rows[0].begin());
    for (size_t r = 1; r < rows.size(); ++r) {
      std::string text = rows[r][c];
      if (table.lineBreak) text = text.substr(0, text.find(table.lineBreak));  // the first line
      if (!startsWithArabic(text)) continue;
      const auto glyphs = eng::placeGlyphs(text, page, style);
      ASSERT_FALSE(glyphs.empty()) << rows[r][0];
      const auto rightmost = std::ranges::max_element(
          glyphs, [](const eng::PlacedGlyph& a, const eng::PlacedGlyph& b) { return a.max.x < b.max.x; });
      EXPECT_EQ(rightmost->byte, 0) << table.file << ": " << rows[r][0] << ": " << text;
    }
  }
}

}  // namespace
