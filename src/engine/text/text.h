// Text: UTF-8 strings shaped (Arabic joined, right to left where it runs so), laid out in a box
// and drawn as glyph quads on the immediate layer, sharp at any scale of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  float slant = 0;          // degrees that the letters lean to the right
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
  vec2 size{0};  // px of the inked lines' box
  int lines = 0;
  float usedSize = 0;  // the em it was laid out at, after shrinking
  bool fits = true;    // false when even minSize overflows the box
};

/// The faces' files, from Debian's packages: Carlito Bold is the interface face ("calibrib") for
/// Latin, Cyrillic and Turkish; Noto Sans Arabic serves Arabic. Each stands in for the other
/// where it lacks a character.
struct FontFiles {
  std::string interface = "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf";
  std::string arabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
};

/// Reads the faces now, and draws every text in them from now on. A file that is missing or is no
/// font is a fault that names it, and the faces in use stay. Without a call the defaults are read
/// when the first text is laid out.
void useFonts(const FontFiles& files);

/// Lays `utf8` out in a box of `box` px (a zero width or height leaves that side free).
TextMetrics measureText(std::string_view utf8, const TextStyle& style, vec2 box);

/// Queues the text's quads in `rect`, each colour multiplied by `tint`. Lines break at '\n'.
TextMetrics drawText(ImmediateLayer& layer, std::string_view utf8, ScreenRect rect, const TextStyle& style,
                     vec4 tint = vec4(1));

/// One quad of a drawn text: its corners in px, in order around the quad from the bottom left
/// (bottom right next), their places in the atlas, its colour and how it is inked.
struct TextQuad {
  std::array<vec2, 4> corners;
  std::array<vec2, 4> uvs;
  vec4 colour{1};
  DistanceInk ink;
};

/// The quads that drawText would queue, and the atlas that they sample: for drawing a text
/// elsewhere than on the immediate layer (text that stands in the 3D world). The atlas is replaced
/// when it grows, so quads taken from an older one are taken again.
struct TextQuads {
  std::vector<TextQuad> quads;
  std::shared_ptr<Texture> atlas;
  TextMetrics metrics;
};
TextQuads textQuads(std::string_view utf8, ScreenRect rect, const TextStyle& style, vec4 tint = vec4(1));

/// One glyph of a laid-out text: its inked box and the byte of the text that it starts at.
struct PlacedGlyph {
  vec2 min{0}, max{0};  // px, y up, before the slant
  int byte = 0;
  bool missing = false;  // neither face has the character, and a box stands for it
};

/// The inked glyphs of the text as drawText would place them in `rect`, from left to right.
std::vector<PlacedGlyph> placeGlyphs(std::string_view utf8, ScreenRect rect, const TextStyle& style);

/// What the text caches hold: laid-out texts are kept while they are drawn, so a page whose texts
/// don't change shapes nothing from one frame to the next.
struct TextCacheStats {
  int layouts = 0;          // laid-out texts kept
  int glyphs = 0;           // glyphs in the atlas
  std::uint64_t made = 0;   // layouts worked out so far
  std::uint64_t found = 0;  // layouts taken from the cache so far
};
TextCacheStats textCacheStats();

}  // namespace eng
