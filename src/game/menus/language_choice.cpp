// Choosing a language on the settings page.
#include "game/menus/language_choice.h"

#include "game/localisation/language_panel.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/service_language.h"

void chooseLanguage(languagePanel& list, eng::Object& item) {
  list.selectLang(item);
  const languageSetup* table = languageSetup::langObj.get();
  // Both tables hold the same languages in the same columns; the services' count from 0.
  if (!table || table->index < 1 || table->index > Localization::TextReader::numberOfLanguages) return;
  LanguageHandler::setCurrentLanguageIndex(table->index - 1);
  LanguageHandler::UpdateLanguageText();
}
