// Refreshing a text from the language table.
#include "game/localisation/localised_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/language_table.h"

namespace {

constexpr float kRefreshDelay = 0.5f;  // s after a change of language, or an enable with needDelay

}  // namespace

void setLanguageText::onStart() {
  if (txtAttribute.empty()) txtAttribute = object().name();
  if (!txtRef) txtRef = object().get<eng::ui::Text>();
}

void setLanguageText::onEnable() {
  languageSetup::languageSetupEvent.subscribe(*this, &setLanguageText::languageChanged);
  if (!txtRef) txtRef = object().get<eng::ui::Text>();
  if (txtRef && myIntFontSize <= 0) myIntFontSize = txtRef->style.size;
  if (needDelay)
    after(kRefreshDelay, &setLanguageText::setText);
  else
    setText();
}

void setLanguageText::onDisable() {
  languageSetup::languageSetupEvent.unsubscribe(*this, &setLanguageText::languageChanged);
}

void setLanguageText::languageChanged() { after(kRefreshDelay, &setLanguageText::setText); }

void setLanguageText::setText() {
  if (isFB_Txt) txtAttribute = object().name();
  languageSetup* table = languageSetup::langObj.get();
  eng::ui::Text* text = txtRef.get();
  if (!table || !text) return;
  std::string found = table->getTxtFromXml(lowerCased(txtAttribute));
  // A key missing from the table keeps the text the object had, in every language.
  if (found.empty()) return;
  std::ranges::replace(found, '_', '\n');
  textFrmXml = found;
  // A text set before it was ever shown (a page hidden as it was made) keeps its size as composed.
  if (myIntFontSize <= 0) myIntFontSize = text->style.size;
  float size = myIntFontSize;
  if (isScalabel && std::ranges::find(kWordyColumns, table->index) != std::end(kWordyColumns))
    size = std::nearbyint(myIntFontSize * kWordyScale);
  text->style.size = size;
  text->text = textFrmXml;
}
