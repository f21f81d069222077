// Loading the language table and looking texts up.
#include "game/localisation/language_setup.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "game/localisation/language_table.h"

namespace {

// Loads the language table once and keeps the chosen language's texts in a static map for lookups
// from anywhere. Creation splits the table into rows, reads the languages from the header and then
// calls setLanguage, which needs both. Each later change of language goes through setLanguage too:
// it rebuilds the map from the kept rows and raises the event on which texts refresh.
constexpr const char* kSelectedLanguage = "selectedLanguage";

/// A row as the table holds it: a carriage return from a table saved on another system goes.
std::string_view cleanRow(std::string_view row) {
  while (!row.empty() && row.back() == '\r') row.remove_suffix(1);
  // A carriage return left on would stick to the last cell, and a last header of "german\r" would
  // not match "german".
  return row;
}

}  // namespace

void languageSetup::onCreate() {
  eng::engine().keepAcrossLoads(object().root());
  langObj = this;
  AllDataInRows.clear();
  for (const std::string& row : tableRows(tableText)) AllDataInRows.emplace_back(cleanRow(row));
  const std::string chosen = SelectedLanguage();
  languagesList.clear();
  if (!AllDataInRows.empty()) {
    const auto header = tableCells(AllDataInRows[0]);
    // Starts at 1 because column 0 holds the keys, not a language.
    for (size_t i = 1; i < header.size(); ++i) languagesList.push_back(lowerCased(header[i]));
  }
  setLanguage(chosen);
}

std::string languageSetup::SelectedLanguage() {
  auto& prefs = eng::engine().prefs();
  if (prefs.hasKey(kSelectedLanguage)) {
    localLanguage = prefs.getString(kSelectedLanguage, "english");
  } else {
    prefs.setString(kSelectedLanguage, "english");
    // The member is set as well as returned, since the language panel reads it for its label and
    // tick.
    localLanguage = "english";
  }
  return localLanguage;
}

void languageSetup::setLanguage(const std::string& localLang) {
  index = -1;
  const std::string wanted = lowerCased(localLang);
  for (size_t p = 0; p < languagesList.size(); ++p) {
    if (languagesList[p] == wanted) {
      // The list leaves out the key column, so position 0 in it is column 1 of the table.
      index = static_cast<int>(p) + 1;
      break;
    }
  }
  if (index < 0) {
    // An unknown name leaves index at -1 and the previous texts in place, and raises no event.
    spdlog::error("Language not found");
    return;
  }
  // Built aside and moved in when done, so that AllAttributes is not seen half filled.
  std::map<std::string, std::string, std::less<>> texts;
  for (size_t r = 1; r < AllDataInRows.size(); ++r) {
    // An empty row (the one after a final line feed) holds nothing to load; it ends nothing.
    if (AllDataInRows[r].empty()) continue;
    const auto row = tableCells(AllDataInRows[r]);
    // A row needs more cells than the column's number: column 3 needs 4. A short row or a repeated
    // key ends the load with the rows before it kept, and no event is raised.
    if (static_cast<size_t>(index) >= row.size() || texts.contains(row[0])) {
      spdlog::error("language table: row {} has no text for column {} or repeats its key", r + 1, index);
      AllAttributes = std::move(texts);
      return;
    }
    texts.emplace(row[0], row[static_cast<size_t>(index)]);
  }
  AllAttributes = std::move(texts);
  // Raised after the map is replaced, so that listeners look up the new texts.
  languageSetupEvent.raise();
}

std::string languageSetup::getTxtFromXml(std::string_view attributeValue) const {
  auto it = AllAttributes.find(attributeValue);
  return it == AllAttributes.end() ? std::string() : it->second;
}

std::string languageSetup::getNsetText(std::string_view attributeValue) const {
  std::string t = getTxtFromXml(attributeValue);
  std::ranges::replace(t, '_', '\n');
  return t;
}

std::string languageSetup::text(std::string_view key) {
  return langObj ? langObj->getNsetText(key) : std::string();
}

std::string languageSetup::localised(std::string_view english) {
  // Table keys are matched exactly, so they must be lower-case to be found here: "Play" looks up
  // "play". A missing key and an empty cell both fall back to the English.
  const std::string found = text(lowerCased(std::string(english)));
  return found.empty() ? std::string(english) : found;
}
