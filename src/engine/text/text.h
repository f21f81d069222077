// Text: UTF-8 strings shaped (Arabic joined, right to left where it runs so), laid out in a box
// and drawn as glyph quads on the immediate layer, sharp at any scale of the screen.
#pragma once

#include <string_view>

#include "engine/maths/pose.h"
#include "engine/render/immediate_layer.h"

namespace eng {

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a text looks and fits its box. Sizes are logical pixels.
struct TextStyle {
  float size = 32;  // the font's em, in px
  vec4 colour{1};
  Align align = Align::Centre;
  VAlign valign = VAlign::Middle;
  float slant = 0;         // degrees that the letters lean to the right
  float lineHeight = 1.1f;  // lines apart, in ems
  bool wrap = true;         // break lines at spaces to keep within the box's width
  bool shrinkToFit = true;  // a text that doesn't fit is drawn smaller, down to minSize
  float minSize = 10;
  float outline = 0;  // px of outline around each letter
  vec4 outlineColour{0, 0, 0, 1};
  vec2 shadow{0};  // px offset of a soft drop shadow, y down; none at 0
  vec4 shadowColour{0, 0, 0, 0.45f};
  bool operator==(const TextStyle&) const = default;
};

/// What a laid-out text takes.
struct TextMetrics {
  vec2 size{0};       // px of the inked lines' box
  int lines = 0;
  float usedSize = 0;  // the em it was laid out at, after shrinking
  bool fits = true;    // false when even minSize overflows the box
};

/// Lays `utf8` out in a box of `box` px (a zero width or height leaves that side free).
TextMetrics measureText(std::string_view utf8, const TextStyle& style, vec2 box);

/// Queues the text's quads in `rect`, each colour multiplied by `tint`. Lines break at '\n'.
TextMetrics drawText(ImmediateLayer& layer, std::string_view utf8, ScreenRect rect, const TextStyle& style,
                     vec4 tint = vec4(1));

}  // namespace eng
