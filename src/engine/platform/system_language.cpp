// The system's language from the locale's variables, like "de_DE.UTF-8".
#include "engine/platform/system_language.h"

#include <cstdlib>
#include <string_view>

namespace eng {
namespace {

// Matches two-letter language codes with English names through a fixed table, and finds the
// system's language by trying the locale variables in order until one gives a name.
struct Named {
  std::string_view code, name;
};
constexpr Named kLanguages[] = {
    {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},   {"de", "German"},     {"it", "Italian"},
    {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"},  {"id", "Indonesian"}, {"ar", "Arabic"},
    {"nl", "Dutch"},      {"pl", "Polish"},  {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"},
};

}  // namespace

std::string languageNamed(const std::string& code) {
  for (const Named& n : kLanguages)
    if (n.code == code) return std::string(n.name);
  return {};
}

std::string systemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale(value);
    // The plain locale ends the search: LC_ALL=C gives English even when LANG names German.
    if (locale == "C" || locale == "POSIX") break;
    // "de_DE.UTF-8" is cut to "de"; a code outside the table moves on to the next variable.
    std::string name = languageNamed(locale.substr(0, 2));
    if (!name.empty()) return name;
  }
  return "English";
}

}  // namespace eng
