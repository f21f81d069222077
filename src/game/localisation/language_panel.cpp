// The language drop-down: opening and closing it, and choosing.
#include "game/localisation/language_panel.h"

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"

namespace {

// Fills a drop-down from the language table's list and applies the player's pick. At the start
// each item gets a name and a tick, then the list is hidden; the button turns it open or shut. A
// pick goes to the table, which reloads its texts, then into the preferences, and the list toggles
// shut. Items and languages are matched by their text, so the names must stay exactly as the table
// spells them.
constexpr const char* kSelectedLanguage = "selectedLanguage";
constexpr float kArrowOpen = 90, kArrowClosed = 270;  // degrees about z

// Looks on the object itself first and then on its direct children only; a text nested deeper is
// not found.
eng::ui::Text* textIn(eng::Object* o) {
  if (!o) return nullptr;
  if (auto* t = o->get<eng::ui::Text>()) return t;
  for (const auto& child : o->children())
    if (auto* t = child->get<eng::ui::Text>()) return t;
  return nullptr;
}

// Gives null for a missing object or too few children, so callers test just the result. Child 1
// needs at least two children.
eng::Object* childAt(eng::Object* o, size_t i) {
  return o && o->children().size() > i ? o->children()[i].get() : nullptr;
}

size_t languageCount() { return languageSetup::langObj ? languageSetup::langObj->languagesList.size() : 0; }

}  // namespace

void languagePanel::onCreate() {
  if (eng::ui::Text* t = textIn(mainLanguage.get()); t && languageSetup::langObj)
    t->text = languageSetup::langObj->localLanguage;
}

void languagePanel::onStart() {
  createLangPanels();
  if (eng::Object* panel = langParentObj.get()) panel->setActive(false);
}

void languagePanel::createLangPanels() {
  if (!languageSetup::langObj) return;
  const auto& names = languageSetup::langObj->languagesList;
  // Stops at the shorter of the two lists: with 9 names and 7 items, the last 2 names are not
  // shown.
  for (size_t i = 0; i < names.size() && i < languageList.size(); ++i) {
    eng::Object* item = languageList[i].get();
    if (!item) continue;
    item->setActive(true);
    item->setName(names[i]);
    if (eng::ui::Text* t = textIn(item)) t->text = names[i];
    // The comparison is exact and the list is lower-cased, so localLanguage must be lower-case for
    // its tick to show.
    if (eng::Object* tick = childAt(item, 1))
      tick->setActive(names[i] == languageSetup::langObj->localLanguage);
  }
}

void languagePanel::langSelectionScreen() {
  eng::Object* arrow = childAt(mainLanguage.get(), 1);
  // Ends a turn still under way, so that a quick second press doesn't leave two tweens pulling the
  // arrow to different angles.
  if (arrow) eng::tween::stop(*arrow);
  const bool open = !langListOpen;
  if (eng::Object* panel = langParentObj.get()) panel->setActive(open);
  for (size_t i = 0; i < languageCount() && i < languageList.size(); ++i)
    if (eng::Object* item = languageList[i].get()) item->setActive(open);
  if (arrow)
    eng::tween::rotateTo(*arrow, {.z = open ? kArrowOpen : kArrowClosed, .time = 0.5f, .local = true});
  langListOpen = open;
}

void languagePanel::selectLang(eng::Object& chosen) {
  const eng::ui::Text* chosenText = textIn(&chosen);
  // An item without a text falls back on its object name, which createLangPanels set to the same
  // language name. The copy keeps the choice independent of the texts changed below.
  const std::string picked = chosenText ? chosenText->text : chosen.name();
  for (const auto& ref : languageList) {
    eng::Object* item = ref.get();
    eng::Object* tick = childAt(item, 1);
    // An item without a tick is passed over entirely, so picking it would change no language.
    if (!item || !tick) continue;
    const eng::ui::Text* t = textIn(item);
    if (t && t->text == picked) {
      tick->setActive(true);
      eng::tween::stop(*tick);
      eng::tween::scaleFrom(*tick, {.x = 0, .y = 0, .time = 0.3f});
      if (eng::ui::Text* shown = textIn(mainLanguage.get())) shown->text = picked;
      if (languageSetup* table = languageSetup::langObj.get()) {
        // Reloads the texts before the choice is stored; a listener called during the reload still
        // sees the previous localLanguage.
        table->setLanguage(picked);
        eng::engine().prefs().setString(kSelectedLanguage, picked);
        table->localLanguage = picked;
      }
    } else {
      tick->setActive(false);
    }
  }
  // This is a toggle, not a plain close: it relies on the list being open when an item is picked.
  langSelectionScreen();
}
