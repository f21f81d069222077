// Composing the service pages' words, word buttons and check boxes from the theme's pieces.
#include "content/pages/social_widgets.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/localisation/service_language.h"

namespace content::ui {
namespace {

constexpr float kLip = 7;  // px: a button's face stands this high on its lip

}  // namespace

eng::ui::Text& serviceLabel(eng::Object& parent, std::string name, std::string_view english,
                            const Place& place, TextKind kind, float size, vec4 colour) {
  auto& text = label(parent, std::move(name), "", place, kind, size, colour);
  text.text = std::string(english);
  auto& words = text.object().add<UITextObserver>();
  words.key = std::string(english);
  words.textHolder = &text;
  return text;
}

eng::Object& serviceBanner(eng::Object& parent, std::string_view english, const Place& place) {
  eng::Object& b = banner(parent, "", place);
  eng::Object& title = *b.find("Title");
  auto& text = *title.get<eng::ui::Text>();
  text.text = std::string(english);
  auto& words = title.add<UITextObserver>();
  words.key = std::string(english);
  words.textHolder = &text;
  return b;
}

eng::Object& servicePanel(eng::Object& parent, std::string_view title, vec2 size, vec2 at) {
  eng::Object& panel = group(parent, "Panel", {.at = at, .size = size});
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  serviceBanner(panel, title,
                {.anchor = {0.5f, 1}, .at = {0, 8}, .size = {std::min(size.x - 40, 520.0f), 84}});
  return panel;
}

eng::ui::Button& serviceButton(eng::Object& parent, std::string name, std::string_view english,
                               const Place& place, ButtonSpec spec) {
  const vec4 ink = spec.kind == ButtonKind::Action ? colour::kInk : colour::kText;
  const bool withIcon = !spec.icon.empty();
  auto& b = button(parent, std::move(name), place, std::move(spec));
  const float face = place.size.y - kLip;
  // Beside the theme's icon, which stands at the right end of the face.
  const float iconRoom = withIcon ? face * 1.1f : 0;
  auto& words =
      serviceLabel(b.object(), "Label", english,
                   {.at = {-iconRoom / 2, kLip / 2}, .size = {place.size.x - iconRoom - 28, face * 0.8f}},
                   TextKind::Heading, face * 0.5f, ink);
  words.style.wrap = false;
  return b;
}

eng::ui::Toggle& checkBox(eng::Object& parent, std::string name, const Place& place) {
  // A dark well with a light rim, so that an empty box reads as one on any plate.
  auto& rim = plate(parent, std::move(name), "rounded_small", place, colour::kMuted);
  rim.slant = kSlant;
  auto& box = plate(rim.object(), "Well", "rounded_small", fill(3), colour::kInk);
  box.slant = kSlant;
  eng::Object& o = rim.object();
  auto& toggle = o.addChild("Check").add<eng::ui::Toggle>();
  toggle.anchorMin = vec2(0);
  toggle.anchorMax = vec2(1);
  toggle.size = vec2(0);
  auto& tick = picture(toggle.object(), "Tick", "icon_tick", {.size = place.size * 0.78f}, colour::kAction);
  toggle.graphic = &tick.object();
  return toggle;
}

}  // namespace content::ui
