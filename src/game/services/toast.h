// Toast: the short message that slides in at the top of the screen and goes by itself.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace eng::ui {
class Text;
}

class Toast : public eng::Behaviour {
 public:
  static inline eng::Ref<Toast> Instance;

  /// The panel that slides, and its text.
  eng::Ref<eng::Object> panel;
  eng::Ref<eng::ui::Text> message;

  void show(const std::string& text);

 protected:
  void onCreate() override;

 private:
  eng::Routine showFor(std::string text);
};
