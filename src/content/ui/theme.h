// The interface's theme: its colours, pictures and type, and the few shared widgets (panels,
// buttons, labels, banners, counters) from which every page of the game is composed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/maths/pose.h"
#include "engine/text/text.h"
#include "engine/tween/callback.h"

namespace eng {
class Object;
class Texture;
class World;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace content::ui {

using eng::vec2;
using eng::vec4;

/// Colours of the interface, as on screen.
namespace colour {
inline constexpr vec4 kInk{0.071f, 0.090f, 0.169f, 1};        // #12172B
inline constexpr vec4 kPanel{0.137f, 0.173f, 0.302f, 1};      // #232C4D
inline constexpr vec4 kSecondary{0.227f, 0.275f, 0.451f, 1};  // #3A4673
inline constexpr vec4 kMuted{0.624f, 0.671f, 0.831f, 1};      // #9FABD4
inline constexpr vec4 kText{1, 1, 1, 1};
inline constexpr vec4 kAction{1.0f, 0.788f, 0.094f, 1};  // #FFC918
inline constexpr vec4 kBanner{1.0f, 0.231f, 0.141f, 1};  // #FF3B24
inline constexpr vec4 kStats{0.098f, 0.706f, 1.0f, 1};   // #19B4FF
/// What an overlay multiplies the scene by.
inline constexpr vec4 kOverlay{0.486f, 0.392f, 0.627f, 1};  // #7C64A0
}  // namespace colour

/// Buttons, tabs, bars and capitals lean this far; large panels stay upright.
inline constexpr float kSlant = 10;  // degrees

/// Where a widget sits in its parent: at `anchor` (fractions from the bottom left), offset by
/// `at` px, `size` px, with its `pivot` there. A stretched place spans its whole parent, and its
/// size is added to the parent's.
struct Place {
  vec2 anchor{0.5f};
  vec2 at{0};
  vec2 size{100, 100};
  vec2 pivot{0.5f};
  bool stretch = false;
};
/// A place that fills its parent, less `inset` px on each side.
Place fill(float inset = 0);

/// The canvas of a screen of widgets, drawn in ascending order.
eng::Object& canvas(eng::World& world, std::string name, int sortOrder);
/// An empty widget that groups others.
eng::Object& group(eng::Object& parent, std::string name, const Place& place);

/// A picture of assets/textures/ui by its name ("icon_home").
std::shared_ptr<eng::Texture> pictureTexture(std::string_view file);
/// A picture from assets/textures/ui, whole.
eng::ui::Image& picture(eng::Object& parent, std::string name, std::string_view file, const Place& place,
                        vec4 tint = vec4(1));
/// One of the theme's nine-slice pieces ("panel", "row_plate", "badge", "counter", "rounded"...).
eng::ui::Image& plate(eng::Object& parent, std::string name, std::string_view piece, const Place& place,
                      vec4 tint = vec4(1));

enum class TextKind {
  Title,    // large slanted capitals with a shadow
  Heading,  // slanted capitals
  Body,     // upright
  Number,   // slanted, for scores and coins
  Caption,  // small muted capitals
};
/// The theme's look of a text of a kind and size.
eng::TextStyle textStyle(TextKind kind, float size);
/// A text whose words come from the language table under `key` (refreshed on a change of
/// language); an empty key leaves the text to the code.
eng::ui::Text& label(eng::Object& parent, std::string name, std::string_view key, const Place& place,
                     TextKind kind, float size, vec4 colour = colour::kText);

enum class ButtonKind { Action, Secondary, Banner };
struct ButtonSpec {
  ButtonKind kind = ButtonKind::Secondary;
  std::string icon;      // a picture, "icon_home"; none for a word alone
  std::string labelKey;  // words from the language table; none for an icon alone
  eng::Callback<> onClick;
  std::vector<eng::Key> keys;  // keys that stand for a finger on it
};
/// A slanted button on its lip, with an icon, words or both.
eng::ui::Button& button(eng::Object& parent, std::string name, const Place& place, ButtonSpec spec);
/// One of a row of choices, showing `words` as they stand (a number): a secondary button that,
/// once chosen and so taking no tap, shows the action's face instead.
eng::ui::Button& choiceButton(eng::Object& parent, std::string name, const Place& place, std::string words,
                              eng::Callback<> onClick);

/// A place with nothing drawn that answers a tap: a picture that is a link.
eng::ui::Button& tapArea(eng::Object& parent, std::string name, const Place& place, eng::Callback<> onClick);

/// A page: a whole-screen group, hidden until it is opened.
eng::Object& page(eng::Object& canvas, std::string name);
/// The red banner with checkered ends and a title from the language table.
eng::Object& banner(eng::Object& parent, std::string_view key, const Place& place);
/// The shade over what lies beneath a page or a dialog, which also keeps fingers from it.
eng::ui::Image& shade(eng::Object& parent, std::string name = "Shade");
/// A page's panel in the middle of the screen, `y` above it, with its banner titled `key` on top.
eng::Object& framedPanel(eng::Object& page, std::string_view key, vec2 size, float y = 10);
/// A coin and a number: the wallet's counter, or a reward.
eng::ui::Text& coinCounter(eng::Object& parent, std::string name, const Place& place);
/// Where the menu's wallet stands, in line with its side buttons; a page over the menu puts its
/// own there, so that one counter stands where the other was.
inline Place menuWallet() { return {.anchor = {1, 1}, .at = {-172, -48}, .size = {300, 60}}; }

}  // namespace content::ui
