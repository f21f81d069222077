// The theme's widgets, composed from the pictures of assets/textures/ui.
#include "content/ui/theme.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/localisation/localised_text.h"

namespace content::ui {
namespace {

using eng::Object;

/// A nine-slice piece and the picture pixels it keeps unstretched (left, bottom, right, top).
struct Piece {
  std::string_view name;
  vec4 border;
};
// plate() looks pieces up here by exact name; a picture drawn as a plate needs a row for its
// border to be set.
constexpr Piece kPieces[] = {
    {"panel", {12, 12, 12, 12}},         {"row_plate", {8, 8, 8, 8}},
    {"button_action", {10, 16, 10, 12}}, {"button_secondary", {10, 16, 10, 12}},
    {"button_banner", {10, 16, 10, 12}}, {"badge", {6, 6, 6, 6}},
    {"counter", {8, 8, 8, 8}},           {"rounded", {8, 8, 8, 8}},
    {"rounded_small", {4, 4, 4, 4}},     {"frame", {8, 8, 8, 8}},
    {"shadow", {56, 56, 56, 56}},
};
/// The lip under a button face: the face is this much shorter than the button.
constexpr float kLip = 7;  // px

// Equal anchors pin the widget to one point, so `size` is its full size. Anchors of 0 and 1 tie it
// to the parent's corners, so `size` is then added to the parent's.
template <class W>
W& placed(Object& parent, std::string name, const Place& place) {
  Object& o = parent.addChild(std::move(name));
  auto& w = o.add<W>();
  w.anchorMin = place.stretch ? vec2(0) : place.anchor;
  w.anchorMax = place.stretch ? vec2(1) : place.anchor;
  w.pivot = place.pivot;
  w.size = place.size;
  o.setLocalPosition({place.at.x, place.at.y, 0});
  return w;
}

const char* buttonPiece(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Action:
      return "button_action";
    case ButtonKind::Banner:
      return "button_banner";
    case ButtonKind::Secondary:
      break;
  }
  return "button_secondary";
}

}  // namespace

// Clamping keeps the opposite edge from bleeding in at a picture's border, and mipmaps smooth
// pictures drawn smaller than their files.
std::shared_ptr<eng::Texture> pictureTexture(std::string_view file) {
  return eng::resources().texture(fmt::format("textures/ui/{}.png", file),
                                  eng::TextureOptions{.wrap = eng::Wrap::Clamp, .mipmaps = true});
}

// The inset counts on both sides: fill(8) gives a size of -16. A negative inset spills over the
// parent: fill(-32) adds 64 px to each dimension.
Place fill(float inset) { return Place{.size = vec2(-2 * inset), .stretch = true}; }

Object& canvas(eng::World& world, std::string name, int sortOrder) {
  Object& o = world.create(std::move(name));
  o.add<eng::ui::Canvas>().sortOrder = sortOrder;
  return o;
}

Object& group(Object& parent, std::string name, const Place& place) {
  auto& w = placed<eng::ui::Widget>(parent, std::move(name), place);
  return w.object();
}

eng::ui::Image& picture(Object& parent, std::string name, std::string_view file, const Place& place,
                        vec4 tint) {
  auto& image = placed<eng::ui::Image>(parent, std::move(name), place);
  image.texture = pictureTexture(file);
  image.colour = tint;
  image.preserveAspect = true;
  return image;
}

// A piece missing from kPieces is still drawn sliced, with whatever border a new Image has.
eng::ui::Image& plate(Object& parent, std::string name, std::string_view piece, const Place& place,
                      vec4 tint) {
  auto& image = placed<eng::ui::Image>(parent, std::move(name), place);
  image.texture = pictureTexture(piece);
  image.type = eng::ui::Image::Type::Sliced;
  for (const Piece& p : kPieces)
    if (p.name == piece) image.border = p.border;
  image.colour = tint;
  return image;
}

// The smallest size is half the asked one. Body keeps the slant that TextStyle starts with, while
// Caption sets it to 0.
eng::TextStyle textStyle(TextKind kind, float size) {
  eng::TextStyle s;
  s.size = size;
  s.minSize = size * 0.5f;
  switch (kind) {
    case TextKind::Title:
      s.slant = kSlant;
      s.shadow = {0, 3};
      s.shadowColour = {0.3f, 0.03f, 0.02f, 0.55f};
      break;
    case TextKind::Heading:
    case TextKind::Number:
      s.slant = kSlant;
      break;
    case TextKind::Caption:
      s.slant = 0;
      break;
    case TextKind::Body:
      break;
  }
  return s;
}

// With a key, the words are set at once and the added component keeps the key and a pointer to
// this text. With an empty key no component is added, so the caller can write the text itself.
eng::ui::Text& label(Object& parent, std::string name, std::string_view key, const Place& place,
                     TextKind kind, float size, vec4 colour) {
  auto& text = placed<eng::ui::Text>(parent, std::move(name), place);
  text.style = textStyle(kind, size);
  text.colour = colour;
  if (!key.empty()) {
    auto& words = text.object().add<setLanguageText>();
    words.txtAttribute = std::string(key);
    words.txtRef = &text;
    text.text = languageSetup::text(key);
  }
  return text;
}

// All measures come from `place.size`, so the place must give a real size, not a stretched one.
// With icon and words at 300 x 87, the face is 80 high; the 49.6 px icon is centred 106 right of
// the middle, and the 188 px wide label 36 left of it, so they don't overlap.
eng::ui::Button& button(Object& parent, std::string name, const Place& place, ButtonSpec spec) {
  auto& b = placed<eng::ui::Button>(parent, std::move(name), place);
  b.onClick = std::move(spec.onClick);
  b.keys = std::move(spec.keys);
  b.slant = kSlant;
  Object& o = b.object();
  auto& face = plate(o, "Face", buttonPiece(spec.kind), fill());
  face.slant = kSlant;
  const vec4 ink = spec.kind == ButtonKind::Action ? colour::kInk : colour::kText;
  // The face stands above its lip: the icon and words sit in the middle of the face.
  const float faceHeight = place.size.y - kLip;
  // Raising the content by half the lip centres it on the face, since the lip takes up the bottom
  // of the button.
  const vec2 middle{0, kLip / 2};
  const bool both = !spec.icon.empty() && !spec.labelKey.empty();
  // The width bound matters on narrow buttons: at 60 x 87 the icon is 36 px, not 49.6.
  const float iconSize = std::min(faceHeight * 0.62f, place.size.x * 0.6f);
  if (!spec.icon.empty()) {
    const vec2 at = both ? vec2(place.size.x / 2 - faceHeight * 0.55f, kLip / 2) : middle;
    picture(o, "Icon", spec.icon, {.at = at, .size = vec2(iconSize)}, ink);
  }
  if (!spec.labelKey.empty()) {
    const float textWidth = place.size.x - (both ? faceHeight * 1.1f : 0) - 24;
    const vec2 at{both ? -faceHeight * 0.45f : 0, kLip / 2};
    auto& words = label(o, "Label", spec.labelKey, {.at = at, .size = {textWidth, faceHeight * 0.8f}},
                        TextKind::Heading, faceHeight * 0.58f, ink);
    words.style.wrap = false;
  }
  return b;
}

// The number is drawn twice, once on the plain button and once in the hidden "Chosen" group with
// its own face and ink. `words` is copied into each, so it must not be moved from.
eng::ui::Button& choiceButton(Object& parent, std::string name, const Place& place, std::string words,
                              eng::Callback<> onClick) {
  auto& b = button(parent, std::move(name), place, {.onClick = std::move(onClick)});
  b.disabledTint = vec4(1);  // the choice made is lit, not greyed
  const float faceHeight = place.size.y - kLip;
  auto number = [&](Object& holder, vec4 ink) {
    auto& shown =
        label(holder, "Label", "", {.at = {0, kLip / 2}, .size = {place.size.x - 24, faceHeight * 0.8f}},
              TextKind::Number, faceHeight * 0.58f, ink);
    shown.style.wrap = false;
    shown.text = words;
  };
  number(b.object(), colour::kText);
  // Over the button's own face and words.
  Object& lit = group(b.object(), "Chosen", fill());
  lit.setActive(false);
  plate(lit, "Face", buttonPiece(ButtonKind::Action), fill()).slant = kSlant;
  number(lit, colour::kInk);
  // The button keeps a plain pointer to its own child, so "Chosen" must not be destroyed while the
  // button uses it.
  b.chosenMark = &lit;
  return b;
}

eng::ui::Button& tapArea(Object& parent, std::string name, const Place& place, eng::Callback<> onClick) {
  auto& b = placed<eng::ui::Button>(parent, std::move(name), place);
  b.onClick = std::move(onClick);
  return b;
}

// The page starts inactive, so whoever opens it must activate it.
Object& page(Object& canvasObject, std::string name) {
  Object& o = group(canvasObject, std::move(name), fill());
  o.setActive(false);
  return o;
}

// Sizes follow `place.size`: at 640 x 78 each checkered end is 39 px, centred about 283 px from
// the middle, which leaves the title 515 px. The title must fit on one line, as wrapping is off.
Object& banner(Object& parent, std::string_view key, const Place& place) {
  Object& o = group(parent, "Banner", place);
  auto& face = plate(o, "Face", "button_banner", fill());
  face.slant = kSlant;
  const float ends = place.size.y * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    auto& checkers =
        picture(o, side < 0 ? "CheckersLeft" : "CheckersRight", "checkers",
                {.at = {side * (place.size.x / 2 - ends * 0.95f), kLip / 2}, .size = vec2(ends)});
    checkers.slant = kSlant;
  }
  auto& title =
      label(o, "Title", key, {.at = {0, kLip / 2}, .size = {place.size.x - 3.2f * ends, place.size.y * 0.8f}},
            TextKind::Title, place.size.y * 0.6f);
  title.style.wrap = false;
  return o;
}

// The plate spills 8 px past its parent on each side, exactly the border of "rounded", so the
// rounded corners fall outside and the shade covers the parent right to its corners.
eng::ui::Image& shade(Object& parent, std::string name) {
  auto& tint = plate(parent, std::move(name), "rounded", fill(-8), colour::kOverlay);
  tint.blend = eng::Blend::Multiply;
  tint.raycastTarget = true;
  return tint;
}

// Children are added from back to front: shadow, plate, banner. The banner is 80 px wider than the
// panel up to a limit of 640, so a 500 px panel gets 580 and a 600 px one gets 640.
Object& framedPanel(Object& page, std::string_view key, vec2 size, float y) {
  Object& panel = group(page, "Panel", {.at = {0, y}, .size = size});
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  banner(panel, key, {.anchor = {0.5f, 1}, .at = {0, 6}, .size = {std::min(size.x + 80, 640.0f), 78}});
  return panel;
}

// Everything is laid out from the left edge: at 300 x 60 the 43.2 px coin starts at 10, and the
// number runs from 61.2 to 288. The number has no language key, so the caller writes it through
// the returned text.
eng::ui::Text& coinCounter(Object& parent, std::string name, const Place& place) {
  Object& o = group(parent, std::move(name), place);
  plate(o, "Plate", "counter", fill(), vec4(1, 1, 1, 0.92f)).slant = kSlant;
  const float coin = place.size.y * 0.72f;
  picture(o, "Coin", "coin", {.anchor = {0, 0.5f}, .at = {coin * 0.5f + 10, 0}, .size = vec2(coin)});
  auto& number = label(o, "Amount", "",
                       {.anchor = {0, 0.5f},
                        .at = {coin + 18, 0},
                        .size = {place.size.x - coin - 30, place.size.y},
                        .pivot = {0, 0.5f}},
                       TextKind::Number, place.size.y * 0.55f);
  number.style.align = eng::Align::Left;
  number.style.wrap = false;
  return number;
}

}  // namespace content::ui
