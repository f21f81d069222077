// World text: a string that stands in the 3D world, shaped like every other text of the game
// (Arabic joined and right to left), drawn with the scene's meshes and hidden by what stands
// before it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"

namespace eng {

/// Lays its text out in its object's xy plane around the object's origin, readable from the
/// object's -z side (where a camera stands that looks along the object's +z). Lines break at '\n'
/// only. The text is laid out again, before drawing, whenever it or its settings change.
class WorldText : public MeshRenderer {
 public:
  std::string text;
  /// The font's em, in the object's units.
  float characterSize = 1;
  /// Where the origin lies on each line: at its left end, its middle or its right end.
  Align align = Align::Centre;
  /// Where the origin lies on the block of lines: at its top, its middle or its bottom.
  VAlign anchor = VAlign::Middle;
  float lineHeight = 1.1f;  // lines apart, in ems
  /// When above 0, the widest a line may be, in the object's units: a longer text is drawn
  /// smaller until it fits (the wordier languages on a small sign).
  float maxWidth = 0;
  vec4 colour{1};

  /// Lays the text out now if anything changed since the last time.
  void refresh();
  /// The block of lines as last laid out, in the object's units.
  vec2 size() const { return size_; }
  int lines() const { return lines_; }

  vec4 tint() const override { return colour; }
  void setTint(vec4 rgba) override { colour = rgba; }

 protected:
  void onEnable() override { refresh(); }
  void onAfterFrame() override { refresh(); }

 private:
  struct Laid {
    std::string text;
    float characterSize = 0, lineHeight = 0, maxWidth = 0;
    Align align{};
    VAlign anchor{};
    std::shared_ptr<Texture> atlas;
    bool operator==(const Laid&) const = default;
  };
  Laid laid_;
  vec2 size_{0};
  int lines_ = 0;
};

}  // namespace eng
