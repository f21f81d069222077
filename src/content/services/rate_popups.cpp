// Composing the rating pop-ups.
#include "content/services/rate_popups.h"

#include <string>

#include "content/ui/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/plugin_manager.h"
#include "game/services/rate_popups.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using namespace ui;

constexpr int kStars = 5;
constexpr float kStarSize = 72;    // px
// Leaves 16 px clear between neighbouring 72 px stars, and makes the row 5 * 88 = 440 px wide,
// which fits the 560 px panel.
constexpr float kStarGap = 88;     // px between star centres
constexpr float kButtonsY = -210;  // px below the screen's middle

}  // namespace

// The component goes on the page itself, and the parts it works with are handed to it as they are
// built: the star slots, then the three buttons. The button callbacks capture it by reference, so
// it has to stay on the page for as long as they can be clicked.
RatePopUp_Pellam& starRating(Object& canvas) {
  Object& o = page(canvas, "RatePopUp");
  shade(o);
  auto& rate = o.add<RatePopUp_Pellam>();
  Object& panel = framedPanel(o, "rateus", {560, 260}, 30);
  label(panel, "Question", "ratequestion", {.at = {0, 56}, .size = {480, 50}}, TextKind::Body, 30);
  Object& row = group(panel, "Stars", {.at = {0, -30}, .size = {kStarGap * kStars, kStarSize}});
  // Centres the row on its middle star: (5 - 1) / 2 is 2, so the slots sit at x = -176, -88, 0, 88
  // and 176. Dividing by 2.0f keeps the row centred for an even count too, where the middle falls
  // between two stars.
  for (int i = 0; i < kStars; ++i) {
    // A star's first child is its filled picture, over the empty slot.
    const vec2 at{(i - (kStars - 1) / 2.0f) * kStarGap, 0};
    auto& slot = picture(row, std::to_string(i), "star_slot", {.at = at, .size = vec2(kStarSize)});
    picture(slot.object(), "Filled", "star", fill(), colour::kAction);
    slot.object().add<eng::ui::Button>();
    slot.object().add<OnClickRate>();
    // Slots go in from left to right, so a slot's index in the list matches its object's name.
    rate.Stars.push_back(&slot.object());
  }
  rate.LaterButton =
      &button(o, "LaterBtn", {.at = {-150, kButtonsY}, .size = {220, 86}},
              {.labelKey = "later", .onClick = {&rate, [&rate] { rate.CloseButton(rate.object()); }}})
           .object();
  rate.RateButton = &button(o, "RateBtn", {.at = {120, kButtonsY}, .size = {260, 96}},
                            {.kind = ButtonKind::Action,
                             .icon = "star",
                             .labelKey = "rate",
                             .onClick = {&rate, [&rate] { rate.RateButtonClicked(rate.object()); }},
                             .keys = {Key::Enter}})
                         .object();
  // Takes the same place, size and Enter key as the rate button, so at most one of the two should
  // be active at a time.
  rate.ThankYouButton = &button(o, "ThankYouBtn", {.at = {120, kButtonsY}, .size = {260, 96}},
                                {.kind = ButtonKind::Action,
                                 .icon = "icon_tick",
                                 .labelKey = "sendrating",
                                 .onClick = {&rate, [&rate] { rate.ThankYouButtonClicked(rate.object()); }},
                                 .keys = {Key::Enter}})
                             .object();
  // Neither until a star is chosen.
  rate.RateButton->setActive(false);
  rate.ThankYouButton->setActive(false);
  return rate;
}

RateUs_TW& ratePanel(Object& canvas) {
  Object& o = page(canvas, "RateUsPanel");
  shade(o);
  auto& panelRate = o.add<RateUs_TW>();
  Object& panel = framedPanel(o, "ratetosupport", {520, 240}, 30);
  panelRate.dynmaicText =
      &label(panel, "Message", "ratepanelline", {.at = {0, 40}, .size = {460, 80}}, TextKind::Body, 28);
  // These stars are plain pictures with no button of their own, at x = -112 to 112 in steps of 56;
  // the choice is made with the two buttons below.
  for (int i = 0; i < kStars; ++i)
    picture(panel, "Star" + std::to_string(i), "star",
            {.at = {(i - (kStars - 1) / 2.0f) * 56, -50}, .size = vec2(48)}, colour::kAction);
  panelRate.CloseBtn = &button(o, "CloseBtn", {.at = {-150, kButtonsY}, .size = {96, 86}},
                               {.icon = "icon_close", .onClick = {&panelRate, &RateUs_TW::Close}})
                            .object();
  button(o, "RateBtn", {.at = {80, kButtonsY}, .size = {260, 96}},
         {.kind = ButtonKind::Action,
          .icon = "star",
          .labelKey = "rate",
          .onClick = {&panelRate,
                      [&panelRate] {
                        // The panel closes straight after the call, without looking at any outcome
                        // of the rating.
                        PluginManager::RateUS();
                        panelRate.Close();
                      }},
          .keys = {Key::Enter}});
  return panelRate;
}

}  // namespace content
