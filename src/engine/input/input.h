// Input: fingers (the mouse is one), keys and the wheel, gathered per logic frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/ref.h"

namespace eng {

class Object;
class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. Positions are logical pixels with y counted from the bottom.
struct Pointer {
  int id = 0;
  vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
  vec2 delta{0};  // how far it moved since the last frame
};

enum class Key {
  None,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  S,
  W,
  Enter,
  Escape,
  Space,
  RightControl,
  RightShift,
  R,
  P,
  O,
  Backspace,
  Tab,
  F11,
  Count
};
Key keyFromName(std::string_view name);  // "Escape", "Left", "a" ...
std::string_view keyName(Key key);

/// Stands for a finger on its control while one of its keys is held (arrows or W, A, S, D on the
/// ride buttons, Enter on a page's main button).
struct KeyFinger {
  Ref<Object> control;
  std::vector<Key> keys;
  bool down = false;
  vec2 lastPosition{0};
};

class Input {
 public:
  // Fed by the window or the playtest between frames. Positions are logical pixels from the top left,
  // as a window reports them.
  void fingerDown(int id, vec2 topLeftPosition);
  void fingerMove(int id, vec2 topLeftPosition);
  void fingerUp(int id);
  void keyDown(Key key);
  void keyUp(Key key);
  void wheel(float clicks);
  /// The mouse moved with no button held: where it hovers.
  void hover(vec2 topLeftPosition);
  /// Text typed on the keyboard, as UTF-8.
  void typeText(std::string_view utf8);
  void releaseAll();

  /// Called by the engine at the start of a frame: the events since the last frame take effect.
  void beginFrame(World& engine);

  // Read by behaviours.
  const std::vector<Pointer>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool key(Key k) const { return held_[static_cast<int>(k)]; }
  bool keyPressed(Key k) const { return pressed_[static_cast<int>(k)]; }
  bool keyReleased(Key k) const { return released_[static_cast<int>(k)]; }
  /// The mouse as one finger: its button and where it last was.
  bool pointerHeld() const { return !touches_.empty(); }
  /// The first finger, the mouse's button among them, went down this frame, or came up.
  bool pointerPressed() const { return !touches_.empty() && touches_.front().phase == TouchPhase::Began; }
  bool pointerReleased() const {
    return !touches_.empty() &&
           (touches_.front().phase == TouchPhase::Ended || touches_.front().phase == TouchPhase::Canceled);
  }
  vec2 pointerPosition() const { return lastPointer_; }
  float wheelClicks() const { return wheelThisFrame_; }
  /// Where the mouse hovers without a button, if it has moved over the window.
  std::optional<vec2> hoverPosition() const { return hover_; }
  /// What was typed since the last frame.
  const std::string& typed() const { return typedThisFrame_; }

  /// Registers a key that stands for a finger on `control`; the engine finds its point on screen.
  void bindKeys(Object& control, std::vector<Key> keys);
  /// The object that each finger went down on, until it comes up (kept by the pointer router).
  std::map<int, Ref<Object>> pressedObjects;
  /// Fingers that went down on a widget, which the colliders under it never see.
  std::set<int> takenByWidgets;
  /// The screen point of an object through the camera that draws it, if it is on screen.
  std::function<bool(Object&, vec2&)> locate;
  float screenHeight = 720;

 private:
  struct RawFinger {
    int id;
    vec2 position;
    bool down;
    bool moved;
    bool endedThisFrame;
    bool began;
    vec2 framePosition{0};  // where it stood as the last frame began
  };
  std::vector<RawFinger> raw_;
  std::vector<Pointer> touches_;
  std::vector<KeyFinger> keyFingers_;
  bool heldRaw_[static_cast<int>(Key::Count)] = {};
  bool downEvent_[static_cast<int>(Key::Count)] = {};
  bool held_[static_cast<int>(Key::Count)] = {};
  bool pressed_[static_cast<int>(Key::Count)] = {};
  bool released_[static_cast<int>(Key::Count)] = {};
  vec2 lastPointer_{0};
  float wheelRaw_ = 0, wheelThisFrame_ = 0;
  std::optional<vec2> hoverRaw_, hover_;
  std::string typedRaw_, typedThisFrame_;
};

}  // namespace eng
