// Typing into a field: letters as they come, Backspace takes the last one, Enter ends the edit.
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace eng::ui {
namespace {

constexpr float kBlinkPeriod = 1.0f;  // s of the caret's blink

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts characters: "é" is C3 A9, two bytes but one character.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += !continuation(c);
  return n;
}

void dropLastCharacter(std::string& s) {
  while (!s.empty() && continuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}

}  // namespace

void InputField::focus() {
  focused_ = true;
  blink_ = 0;
  show();
}

// Clears the focus before the callback, so a handler that calls this again returns at once and
// each edit is told once.
void InputField::endEdit() {
  if (!focused_) return;
  focused_ = false;
  show();
  onEndEdit(object(), text);
}

void InputField::pointerUp(const Pointer&, bool inside) {
  if (inside) focus();
}

// Drops the focus without telling onEndEdit.
void InputField::onDisable() { focused_ = false; }

void InputField::onFrame() {
  if (!focused_) return;
  Input& input = object().engine().input();
  // A touch outside or Enter returns before the typed letters are read, so letters from that same
  // frame are not added.
  for (const Pointer& p : input.touches())
    if (p.phase == TouchPhase::Began && !contains(p.position)) return endEdit();
  if (input.keyPressed(Key::Enter)) return endEdit();

  std::string typed = text;
  if (input.keyPressed(Key::Backspace)) dropLastCharacter(typed);
  for (size_t i = 0; i < input.typed().size();) {
    size_t len = 1;
    while (i + len < input.typed().size() && continuation(static_cast<unsigned char>(input.typed()[i + len])))
      ++len;
    // The limit is tested for each whole character, so none is ever cut in half: with a limit of
    // 3, "ab" and a typed "cd" give "abc".
    if (characterLimit <= 0 || characters(typed) < static_cast<size_t>(characterLimit))
      typed += input.typed().substr(i, len);
    i += len;
  }
  blink_ += object().engine().time().unscaledDeltaTime();
  // Compared after Backspace and letters together, so a frame that leaves the text as it was tells
  // nobody.
  if (typed != text) {
    text = typed;
    onValueChanged(object(), text);
  }
  // Comes after the callback, so a text that the handler rewrote shows in this frame.
  show();
}

void InputField::show() {
  // The caret shows for the first half of each second; focus() resets blink_ to 0, so it appears
  // at once.
  const bool caret = focused_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
  if (Text* t = textComponent.get()) t->text = text + (caret ? "|" : "");
  if (Text* hint = placeholder.get()) hint->object().setActive(text.empty() && !focused_);
}

}  // namespace eng::ui
