// Images: a picture (or a plain colour) in a widget's rectangle, whole, nine-sliced or filled.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/widget.h"

namespace eng {

class Texture;

namespace ui {

class Image : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { Horizontal, Vertical, Radial };

  std::shared_ptr<Texture> texture;  // none: the plain colour
  /// Shown instead of `texture` while set (a mute button's crossed-out speaker).
  std::shared_ptr<Texture> overrideSprite;
  Type type = Type::Simple;
  /// Sliced: picture pixels kept unstretched at each edge (left, bottom, right, top), drawn at
  /// `borderScale` screen pixels each.
  vec4 border{0};
  float borderScale = 1;
  /// Filled: the share shown, from the left, the bottom, or clockwise from the top.
  Fill fillMethod = Fill::Horizontal;
  float fillAmount = 1;
  /// Keeps the picture's proportions inside the rectangle, centred.
  bool preserveAspect = false;
  vec4 uv{0, 0, 1, 1};  // the part of the picture: its top left and bottom right, 0..1
  Blend blend = Blend::Alpha;

  const std::shared_ptr<Texture>& shown() const { return overrideSprite ? overrideSprite : texture; }
  void draw(const Paint& paint) const override;

 private:
  void drawSliced(const Paint& paint, vec4 colour) const;
  void drawFilled(const Paint& paint, vec4 colour) const;
  /// The part of the rectangle that the picture fills.
  std::pair<vec2, vec2> area(const Paint& paint) const;
};

}  // namespace ui
}  // namespace eng
