// Reading the services' language table, choosing its column, and the observers.
#include "game/localisation/service_language.h"

#include <algorithm>
#include <cctype>

#include "engine/frame/engine.h"
#include "engine/platform/system_language.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/language_table.h"

namespace {

// Keeps a second language table, with one key-to-text map per language, and pushes the current
// language's values to the observers on screen. TextReader fills the static list of languages;
// LanguageHandler stores the chosen position in the preferences and uses it as an index into that
// list. Observers add themselves to a shared list when enabled and are told of a change of
// language or a finished scene load. An enabled observer also fetches its own value, unless a
// scene is loading.
constexpr const char* kLanguageIndex = "LanguageIndex";

// Brings header names and the system's language name to one form, so they can be compared exactly:
// " English\r" becomes "ENGLISH".
std::string upperTrimmed(std::string s) {
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!s.empty() && space(static_cast<unsigned char>(s.back()))) s.pop_back();
  s.erase(s.begin(),
          std::find_if_not(s.begin(), s.end(), [&](char c) { return space(static_cast<unsigned char>(c)); }));
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

namespace Localization {

std::string Language::ValueOfKey(std::string_view key) const {
  auto it = keyValuePair.find(key);
  return it == keyValuePair.end() ? std::string() : it->second;
}

void TextReader::onCreate() {
  eng::engine().keepAcrossLoads(object().root());
  const auto rows = tableRows(allLangCombinedText);
  if (rows.empty() || rows[0].empty()) return;
  const auto header = tableCells(rows[0]);
  // The list is static and may already hold languages; this load's columns go after them, and
  // first marks where they begin.
  const size_t first = allLanguages.size();
  // The first header cell heads the key column and is not counted.
  numberOfLanguages = static_cast<int>(header.size()) - 1;
  for (size_t i = 1; i < header.size(); ++i) allLanguages.push_back({upperTrimmed(header[i]), {}});
  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].empty()) continue;
    const auto cells = tableCells(rows[r]);
    // A short row, or a key already there, ends the load: what came before stays.
    if (cells.size() < header.size()) return;
    for (size_t j = 0; j + 1 < header.size(); ++j) {
      // Column j + 1 belongs to language first + j, because cell 0 is the key: with first 0, cell
      // 1 goes to language 0.
      Language& language = allLanguages[first + j];
      if (language.keyValuePair.contains(cells[0])) return;
      language.SetKeyValue(cells[0], cells[j + 1]);
    }
  }
}

}  // namespace Localization

// With nothing stored, the first language in the list is used.
int LanguageHandler::currentLanguageIndex() { return eng::engine().prefs().getInt(kLanguageIndex, 0); }

void LanguageHandler::setCurrentLanguageIndex(int index) {
  eng::engine().prefs().setInt(kLanguageIndex, index);
}

std::string LanguageHandler::GetCurrentLanguageText(std::string_view key) {
  const int i = currentLanguageIndex();
  const auto& languages = Localization::TextReader::allLanguages;
  // The stored position may not fit the loaded list: with 5 languages, 5 or -1 gives an empty text
  // instead of a read outside the list.
  if (i < 0 || i >= static_cast<int>(languages.size())) return {};
  return languages[static_cast<size_t>(i)].ValueOfKey(key);
}

LanguageHandler* LanguageHandler::Instance() {
  // The reference is reused while it is set; otherwise the scene's roots are searched and the find
  // is kept, so a call before onCreate can work too.
  if (instance_) return instance_.get();
  for (const auto& root : eng::engine().roots())
    if (auto* found = root->getInChildren<LanguageHandler>()) return (instance_ = found).get();
  return nullptr;
}

void LanguageHandler::onCreate() { instance_ = this; }

void LanguageHandler::onEnable() {
  eng::engine().sceneLoaded.subscribe(*this, &LanguageHandler::sceneLoaded);
  eng::engine().sceneUnloaded.subscribe(*this, &LanguageHandler::sceneUnloaded);
}

void LanguageHandler::onDisable() {
  eng::engine().sceneLoaded.unsubscribe(*this, &LanguageHandler::sceneLoaded);
}

// Until the next scene has loaded, observers being enabled only register; sceneLoaded then updates
// them all in one go.
void LanguageHandler::sceneUnloaded() { isSceneLoading = true; }

void LanguageHandler::sceneLoaded() {
  // Reaches the observers that registered while the flag was set and so fetched nothing
  // themselves.
  UpdateLanguageText();
  isSceneLoading = false;
}

void LanguageHandler::SetLanguageIndex() {
  // A stored choice goes before the system's language, which is only asked for while none is
  // stored.
  if (eng::engine().prefs().hasKey(kLanguageIndex))
    UpdateLanguageText();
  else
    SetLanguageIndex(eng::systemLanguage());
}

void LanguageHandler::SetLanguageIndex(const std::string& language) {
  const std::string name = upperTrimmed(language);
  const auto& languages = Localization::TextReader::allLanguages;
  // Bounded by both the count and the list's real size. A name that matches nothing stores
  // nothing, so the previous position, or 0, stays in force and the system's language is tried
  // again next time.
  for (int i = 0; i < Localization::TextReader::numberOfLanguages && i < static_cast<int>(languages.size());
       ++i) {
    if (languages[static_cast<size_t>(i)].name == name) {
      setCurrentLanguageIndex(i);
      break;
    }
  }
  UpdateLanguageText();
}

void LanguageHandler::UpdateLanguageText() {
  const auto registered = observers;  // an observer may switch itself off as it changes
  for (const auto& ref : registered)
    if (Observer* o = ref.get()) o->OnLanguageChanged(GetCurrentLanguageText(o->key));
}

void Observer::onEnable() {
  // Registers first, so that an observer enabled during a scene load is in the list when
  // sceneLoaded goes through it.
  LanguageHandler::observers.emplace_back(this);
  if (!LanguageHandler::isSceneLoading) OnLanguageChanged(LanguageHandler::GetCurrentLanguageText(key));
}

void Observer::onDisable() {
  // Drops this observer and also entries whose object is gone, so the shared list doesn't grow
  // from scene to scene.
  std::erase_if(LanguageHandler::observers,
                [this](const eng::Ref<Observer>& o) { return !o || o.get() == this; });
}

void UITextObserver::OnLanguageChanged(const std::string& value) {
  // A key without a value arrives as an empty string and blanks the text.
  if (eng::ui::Text* t = textHolder.get()) t->text = value;
}

void ImageObserver::OnLanguageChanged(const std::string&) {
  const int i = LanguageHandler::currentLanguageIndex();
  eng::ui::Image* image = targetImg.get();
  // The sprites must stand in the same order as the languages, since the stored position picks
  // one. The value passed in is ignored, and a position past the end keeps the present picture.
  if (image && i >= 0 && i < static_cast<int>(sourceSprites.size()))
    image->texture = sourceSprites[static_cast<size_t>(i)];
}

void SpriteeObserver::OnLanguageChanged(const std::string&) {
  const int i = LanguageHandler::currentLanguageIndex();
  eng::SpriteRenderer* sprite = targetImg.get();
  // Follows the same rule as ImageObserver, for a sprite in the scene: with 3 sprites, position 2
  // takes the last and 3 changes nothing.
  if (sprite && i >= 0 && i < static_cast<int>(sourceSprites.size()))
    sprite->texture = sourceSprites[static_cast<size_t>(i)];
}
