// Screen-space pictures and texts: drawn over every camera at a point of the screen that their
// object's x and y give as shares of it (0 to 1 from the bottom left), offset in logical pixels.
// The classic pages and the older result screens are made of them, and tap them by hit tests.
#pragma once

#include <memory>
#include <string>

#include "engine/render/immediate_layer.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"

namespace eng {

class Texture;

/// A picture whose rectangle is its pixel inset from its object's point.
class ScreenTexture : public Component {
 public:
  std::shared_ptr<Texture> texture;
  ScreenRect pixelInset;
  vec4 colour{1};  // multiplies the picture; white shows it as it is

  /// Where it lies on screen, in logical pixels from the bottom left.
  ScreenRect screenRect() const;
  /// Whether a screen point (logical pixels from the bottom left) falls on it.
  bool hitTest(vec2 screenPoint) const;

 protected:
  void onDrawImmediate() override;
};

/// A line of text whose anchor stands at its object's point, moved by `pixelOffset`.
class ScreenText : public Component {
 public:
  std::string text;
  TextStyle style;      // its size is the font size in logical pixels
  vec2 pixelOffset{0};  // logical pixels, y up
  vec2 box{600, 80};    // the space it is laid out in, centred on the anchor

  ScreenRect screenRect() const;
  bool hitTest(vec2 screenPoint) const;

 protected:
  void onDrawImmediate() override;
};

}  // namespace eng
