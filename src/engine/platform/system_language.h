// The device's language, as its English name ("English", "French", "Arabic").
#pragma once

#include <string>

namespace eng {

/// From the locale that the environment names (LC_ALL, LC_MESSAGES, LANG); "English" when it
/// names none that is known.
std::string systemLanguage();
/// The English name of a language by its two-letter code ("de" gives "German"); empty if unknown.
std::string languageNamed(const std::string& code);

}  // namespace eng
