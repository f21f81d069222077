// Looking a message up in the services' language table.
#include "game/services/service_words.h"

#include "game/localisation/service_language.h"

std::string inPlayersLanguage(std::string_view english) {
  std::string text = LanguageHandler::GetCurrentLanguageText(english);
  return text.empty() ? std::string(english) : text;
}
