// The widgets of the login and friends pages beyond the theme's own: words from the services'
// language table, word buttons, and check boxes.
#pragma once

#include <string>
#include <string_view>

#include "content/ui/theme.h"

namespace eng::ui {
class Toggle;
}

namespace content::ui {

/// A text whose words are the services' table's for `english` in the chosen language, and follow
/// a change of language.
eng::ui::Text& serviceLabel(eng::Object& parent, std::string name, std::string_view english,
                            const Place& place, TextKind kind, float size, vec4 colour = colour::kText);
/// The theme's banner, titled with words of the services' table.
eng::Object& serviceBanner(eng::Object& parent, std::string_view english, const Place& place);
/// A panel with its shadow under a service banner.
eng::Object& servicePanel(eng::Object& parent, std::string_view title, vec2 size, vec2 at);
/// A themed button whose words come from the services' table.
eng::ui::Button& serviceButton(eng::Object& parent, std::string name, std::string_view english,
                               const Place& place, ButtonSpec spec);
/// A square box that shows a tick while on.
eng::ui::Toggle& checkBox(eng::Object& parent, std::string name, const Place& place);

}  // namespace content::ui
