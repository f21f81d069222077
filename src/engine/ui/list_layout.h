// List layouts: an object's children in a row or a column, for lists that code fills with copies
// of a template, and the content of a scroll view that grows with them.
#pragma once

#include "engine/scene/component.h"

namespace eng::ui {

/// Makes its object's own widget as long as its active children are together, so that a scroll
/// view travels over all of them, and lays them out one after the other, each as large as its own
/// widget, from the left (a row) or from the top (a column), centred across. Each child is hung
/// from its bottom left corner. It lays them out after every frame's behaviours, before anything
/// is drawn or pressed.
class ListLayout : public Component {
 public:
  bool horizontal = true;
  float spacing = 0;  // px between two children
  float padding = 0;  // px before the first child and after the last

  /// Lays the children out now.
  void apply();

 protected:
  void onAfterFrame() override { apply(); }
};

}  // namespace eng::ui
