// The hints' timing, all in game time, so that a pause holds them.
#include "game/level/control_hints.h"

#include "engine/scene/object.h"
#include "engine/scene/tinted.h"
#include "engine/tween/tween.h"
#include "game/menus/menu_tarnwick.h"

namespace {

// Runs a timed sequence of fading hints once per run of the program. onStart makes the hints
// transparent and sets two timers: one starts the fades, the other switches the whole object off.
// A static flag makes later levels hide the hints at once.
constexpr float kShowAfter = 1;  // s after the level's first frame
constexpr float kGoneAfter = 8;
constexpr float kFade = 0.5f;

/// When each hint fades in and out, counted from ShowIngameHelp.
struct HintTiming {
  eng::Ref<eng::Object> Help::*hint;
  float in, out;
};
// One second passes before these times start, so the second hint appears 3.5 s after onStart. The
// two lean hints cross-fade at 5.5.
constexpr HintTiming kTimings[] = {{&Help::forwardbtn, 0.2f, 2},
                                   {&Help::backwardbtn, 2.5f, 4},
                                   {&Help::leftlean, 4.2f, 5.5f},
                                   {&Help::rightlean, 5.5f, 6.7f}};

}  // namespace

void Help::onStart() {
  obj = this;
  if (Menu_Tarnwick::IsMultiPlayer || helpshown) return object().setActive(false);
  // The hints must be transparent first, because the fades run from the current tint up to full.
  DeActivate();
  after(kShowAfter, &Help::ShowIngameHelp);
  after(kGoneAfter, &Help::FullDeactivate);
  helpshown = true;
}

void Help::DeActivate() {
  auto clear = [this](eng::Object& o) {
    for (const auto& c : o.components()) {
      if (auto* t = dynamic_cast<eng::Tinted*>(c.get())) {
        // Keeps the colour and clears only alpha.
        clr = eng::vec4(eng::vec3(t->tint()), 0);
        t->setTint(clr);
      }
    }
  };
  for (auto member : {&Help::rightlean, &Help::forwardbtn, &Help::backwardbtn, &Help::leftlean}) {
    eng::Object* hint = (this->*member).get();
    if (!hint) continue;
    clear(*hint);
    // Reaches direct children only, not deeper ones.
    for (const auto& child : hint->children()) clear(*child);
  }
}

void Help::ShowIngameHelp() {
  for (const HintTiming& t : kTimings) {
    eng::Object* hint = (this->*t.hint).get();
    if (!hint) continue;
    hint->setActive(true);
    eng::tween::fadeTo(*hint, {.alpha = 1, .time = kFade, .delay = t.in});
    // Both fades are queued together and kept apart by delay: the first hint is full at 0.7 s and
    // starts to go at 2 s.
    eng::tween::fadeTo(*hint, {.alpha = 0, .time = kFade, .delay = t.out});
  }
}

void Help::FullDeactivate() { object().setActive(false); }

void Help::Activate() { object().setActive(true); }
