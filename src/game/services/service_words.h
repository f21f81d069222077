// The services' messages in the player's language.
#pragma once

#include <string>
#include <string_view>

/// The services' table's text of an English message in the chosen language, or the English
/// itself where the table has none, so that no toast is ever blank.
std::string inPlayersLanguage(std::string_view english);
