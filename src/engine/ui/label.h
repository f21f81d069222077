// Texts: a string drawn in a widget's rectangle in a text style.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Text : public Widget {
 public:
  std::string text;
  /// Its size, alignment and effects; the colour is the widget's, so that fades reach it.
  TextStyle style;

  void draw(const Paint& paint) const override;
};

}  // namespace eng::ui
