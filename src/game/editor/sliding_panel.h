// SlidingPanel: what the editor's piece panel and theme panel share: a panel that slides open and
// shut by its button, its buttons hidden during a test ride and shown again for editing, and its
// row of buttons copied from the first.
#pragma once

#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

namespace eng::ui {
class Image;
}

class SlidingPanel : public eng::Behaviour {
 public:
  static constexpr float kSlideTime = 0.5f;  // s

  eng::Ref<eng::Object> ListObject;   // the sliding panel
  eng::Ref<eng::Object> ListButton;   // its button that stays in place
  eng::Ref<eng::Object> ListButton2;  // its button that slides with it
  int slideValue;                     // local units it slides

  void HideListButton();
  void EditorOpened();
  /// `count` buttons: the first, and copies of the template beside it named after it with a number.
  static std::vector<eng::Ref<eng::ui::Image>> copyButtons(const std::string& templateName,
                                                           eng::ui::Image* first, size_t count);

 protected:
  SlidingPanel(eng::vec3 opening, int slide) : slideValue(slide), opening_(opening) {}
  /// Slides the panel and its sliding button open (+1) or shut (-1) from where they stand.
  void slide(float openOrShut);

 private:
  eng::vec3 opening_;  // the way it slides open
};
