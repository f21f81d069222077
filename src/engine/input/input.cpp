// Gathering a frame's input: fingers with their phases, keys held, pressed and released.
#include "engine/input/input.h"

#include <algorithm>
#include <array>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Turns window events into the state that behaviours read for one frame. The feeding methods only
// record into the raw fields; beginFrame() then turns these into held, pressed and released keys,
// touches and typed text, and clears what lasts one frame. Positions come in with y from the top
// and go out with y from the bottom. Bound keys are added last, as fingers on their controls.
struct KeyNameRow {
  Key key;
  std::string_view name;
};
constexpr std::array kKeyNames{
    KeyNameRow{Key::Left, "Left"},
    KeyNameRow{Key::Right, "Right"},
    KeyNameRow{Key::Up, "Up"},
    KeyNameRow{Key::Down, "Down"},
    KeyNameRow{Key::A, "a"},
    KeyNameRow{Key::D, "d"},
    KeyNameRow{Key::S, "s"},
    KeyNameRow{Key::W, "w"},
    KeyNameRow{Key::Enter, "Return"},
    KeyNameRow{Key::Escape, "Escape"},
    KeyNameRow{Key::Space, "space"},
    KeyNameRow{Key::RightControl, "Control_R"},
    KeyNameRow{Key::RightShift, "Shift_R"},
    KeyNameRow{Key::R, "r"},
    KeyNameRow{Key::P, "p"},
    KeyNameRow{Key::O, "o"},
    KeyNameRow{Key::Backspace, "BackSpace"},
    KeyNameRow{Key::Tab, "Tab"},
    KeyNameRow{Key::F11, "F11"},
};

// Lengths are compared too, so "Esc" doesn't match "Escape"; keyFromName() takes it as an alias.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

constexpr int kKeyFingerIds = 1000;  // ids of the fingers that keys stand for

}  // namespace

Key keyFromName(std::string_view name) {
  if (sameName(name, "Enter")) return Key::Enter;
  if (sameName(name, "Esc")) return Key::Escape;
  for (const auto& row : kKeyNames)
    if (sameName(row.name, name)) return row.key;
  return Key::None;
}

std::string_view keyName(Key key) {
  for (const auto& row : kKeyNames)
    if (row.key == key) return row.name;
  return "None";
}

void Input::fingerDown(int id, vec2 p) {
  hoverRaw_ = p;  // the pointer is where the finger is
  for (auto& f : raw_) {
    // A second down for a finger still held only moves it. One already lifted but not yet reported
    // keeps its own entry, and the new press gets another.
    if (f.id == id && f.down) {
      f.position = p;
      return;
    }
  }
  raw_.push_back({id, p, true, false, false, true, p});
}

void Input::fingerMove(int id, vec2 p) {
  hoverRaw_ = p;
  for (auto& f : raw_) {
    if (f.id == id && f.down) {
      // Stays set until the next beginFrame(): a finger that goes from 10 to 14 and back is Moved
      // with a zero delta.
      f.moved = f.moved || f.position != p;
      f.position = p;
    }
  }
}

void Input::fingerUp(int id) {
  for (auto& f : raw_)
    if (f.id == id && f.down) f.down = false;
}

void Input::keyDown(Key key) {
  heldRaw_[static_cast<int>(key)] = true;
  downEvent_[static_cast<int>(key)] = true;
}

void Input::keyUp(Key key) { heldRaw_[static_cast<int>(key)] = false; }

void Input::wheel(float clicks) { wheelRaw_ += clicks; }

void Input::hover(vec2 p) { hoverRaw_ = p; }

void Input::typeText(std::string_view utf8) { typedRaw_ += utf8; }

void Input::releaseAll() {
  for (auto& f : raw_) f.down = false;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    if (heldRaw_[k]) keyUp(static_cast<Key>(k));
}

void Input::bindKeys(Object& control, std::vector<Key> keys) {
  keyFingers_.push_back({Ref<Object>(control), std::move(keys)});
}

void Input::beginFrame(World&) {
  // Keys: a press and release inside one frame still counts as held for that frame.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    const bool wasHeld = held_[k];
    pressed_[k] = downEvent_[k];
    held_[k] = heldRaw_[k] || downEvent_[k];
    // A key tapped between two frames is held and pressed in the first, then released in the next.
    released_[k] = wasHeld && !held_[k];
    downEvent_[k] = false;
  }
  wheelThisFrame_ = wheelRaw_;
  wheelRaw_ = 0;
  typedThisFrame_ = std::exchange(typedRaw_, {});
  if (hoverRaw_) hover_ = vec2(hoverRaw_->x, screenHeight - hoverRaw_->y);

  // Fingers that ended last frame go; the rest take their phase.
  touches_.clear();
  for (auto& f : raw_) {
    Pointer p{f.id, {f.position.x, screenHeight - f.position.y}, TouchPhase::Stationary};
    // y is subtracted the other way round because it flips: going from 300 to 290, counted from
    // the top, gives +10.
    if (!f.began) p.delta = {f.position.x - f.framePosition.x, f.framePosition.y - f.position.y};
    f.framePosition = f.position;
    // Began wins over a lifted finger: a tap within one frame shows as Began now and as Ended next
    // frame, since endedThisFrame below waits for that.
    if (f.began) {
      p.phase = TouchPhase::Began;
    } else if (!f.down) {
      p.phase = TouchPhase::Ended;
    } else if (f.moved) {
      p.phase = TouchPhase::Moved;
    }
    touches_.push_back(p);
    lastPointer_ = p.position;
    hover_ = p.position;
    f.endedThisFrame = !f.down && !f.began;
    f.began = false;
    f.moved = false;
  }
  std::erase_if(raw_, [](const RawFinger& f) { return f.endedThisFrame; });

  // Keys that stand for fingers on their controls.
  std::erase_if(keyFingers_, [](const KeyFinger& k) { return !k.control; });
  for (size_t i = 0; i < keyFingers_.size(); ++i) {
    KeyFinger& kf = keyFingers_[i];
    bool down = false;
    for (Key k : kf.keys) down = down || held_[static_cast<int>(k)];
    // Keys let go skip locate, so the Ended pointer keeps the last point.
    vec2 at = kf.lastPosition;
    // The finger also ends when its control turns inactive or locate finds no point. locate is
    // tested before the call, as calling an empty std::function throws.
    down = down && locate && kf.control->activeInHierarchy() && locate(*kf.control, at);
    if (!down && !kf.down) continue;
    Pointer p{kKeyFingerIds + static_cast<int>(i), at, TouchPhase::Stationary};
    if (!down) {
      p.phase = TouchPhase::Ended;
    } else if (!kf.down) {
      p.phase = TouchPhase::Began;
    }
    // Key fingers come after the real ones and leave lastPointer_ alone, so pointerPosition()
    // stays with the mouse or touch.
    touches_.push_back(p);
    kf.down = down;
    kf.lastPosition = at;
  }
}

}  // namespace eng
