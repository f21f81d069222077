// The menu world's shared shapes.
#include "content/menu/menu_kit.h"

#include <cmath>
#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace content::menu {
namespace {

using eng::Object;

/// A glyph on a grid five units tall from the baseline, strokes running along its lines.
struct Glyph {
  // Measured between the centre lines of the outermost strokes, so 'I', a single upright, has 0.
  // The text functions add kLetterGap + kStrokeWidth after it to leave the gap between the inked
  // edges.
  float advance;  // grid units to the next glyph's origin
  // Each inner list is one polyline of stroke centre lines, and each pair of neighbouring points
  // in it becomes a bar. Neighbouring points must differ, as strokeOutline needs a direction.
  std::vector<std::vector<vec2>> strokes;
};

// Ink reaches half a stroke below the baseline and above the top line, so a line of text is 5 +
// 1.15 = 6.15 units tall; that sum is what `height` is divided by.
constexpr float kGridHeight = 5;
constexpr float kStrokeWidth = 1.15f;  // grid units
constexpr float kLetterGap = 0.9f;     // grid units between glyphs' ink

// The table is built on the first call and holds only the space, six capitals and the ten digits.
// Any other character, lower case included, draws nothing and takes a gap three units wide, so
// text in new letters needs their glyphs added here.
const std::map<char, Glyph>& glyphs() {
  static const std::map<char, Glyph> table{
      {' ', {2.2f, {}}},
      {'S', {3, {{{3, 5}, {0, 5}, {0, 2.5f}, {3, 2.5f}, {3, 0}, {0, 0}}}}},
      {'C', {3, {{{3, 5}, {0, 5}, {0, 0}, {3, 0}}}}},
      {'R', {3, {{{0, 0}, {0, 5}, {3, 5}, {3, 2.5f}, {0, 2.5f}}, {{1.7f, 2.5f}, {3, 0}}}}},
      {'E', {3, {{{3, 5}, {0, 5}, {0, 0}, {3, 0}}, {{0, 2.5f}, {2.4f, 2.5f}}}}},
      {'I', {0, {{{0, 0}, {0, 5}}}}},
      {'D', {3, {{{0, 0}, {0, 5}, {2, 5}, {3, 4}, {3, 1}, {2, 0}, {0, 0}}}}},
      {'0', {3, {{{0, 0}, {0, 5}, {3, 5}, {3, 0}, {0, 0}}}}},
      {'1', {1.2f, {{{1.2f, 0}, {1.2f, 5}, {0, 4}}}}},
      {'2', {3, {{{0, 5}, {3, 5}, {3, 2.5f}, {0, 2.5f}, {0, 0}, {3, 0}}}}},
      {'3', {3, {{{0, 5}, {3, 5}, {3, 0}, {0, 0}}, {{0.8f, 2.5f}, {3, 2.5f}}}}},
      {'4', {3, {{{0, 5}, {0, 2.5f}, {3, 2.5f}}, {{3, 5}, {3, 0}}}}},
      {'5', {3, {{{3, 5}, {0, 5}, {0, 2.5f}, {3, 2.5f}, {3, 0}, {0, 0}}}}},
      {'6', {3, {{{3, 5}, {0, 5}, {0, 0}, {3, 0}, {3, 2.5f}, {0, 2.5f}}}}},
      {'7', {3, {{{0, 5}, {3, 5}, {1.3f, 0}}}}},
      {'8', {3, {{{0, 0}, {0, 5}, {3, 5}, {3, 0}, {0, 0}}, {{0, 2.5f}, {3, 2.5f}}}}},
      {'9', {3, {{{3, 2.5f}, {0, 2.5f}, {0, 5}, {3, 5}, {3, 0}, {0, 0}}}}},
  };
  return table;
}

/// The four corners of a stroke from a to b, `width` wide, its ends carried past a and b by half
/// the width so that strokes meet in square corners.
std::vector<vec2> strokeOutline(vec2 a, vec2 b, float width) {
  // Equal points would have no direction to normalise and would give NaN corners.
  const vec2 d = glm::normalize(b - a), n(-d.y, d.x);
  const float h = width / 2;
  const vec2 a2 = a - d * h, b2 = b + d * h;
  // The corners run clockwise with y up, while padlock's body runs the other way; prism takes
  // either, as it gives each face's outward direction explicitly.
  return {a2 + n * h, b2 + n * h, b2 - n * h, a2 - n * h};
}

// A shear, with `slant` in degrees: heights stay, points on y = 0 stay, and those below it move
// the opposite way. At 45 degrees a point at y = 2 moves 2 along x.
vec2 leaned(vec2 p, float slant) { return {p.x + p.y * std::tan(slant * eng::kDegToRad), p.y}; }

}  // namespace

const WorldPalette& worldPalette(int world) {
  const WorldLook& canyon = worldLook(1);
  static const WorldPalette palettes[5] = {
      {canyon.skyTop, canyon.skyHorizon, canyon.far, canyon.mid, canyon.near, canyon.edge, canyon.accent},
      {hex("5AA4D1"), hex("F4E8D0"), hex("B4C6CD"), hex("435B6C"), hex("1C4A5B"), hex("FFD95A"),
       hex("C8644C")},
      {hex("86BCB7"), hex("B8DCCC"), hex("97BEB3"), hex("62827A"), hex("203B3D"), hex("FCE0AC"),
       hex("D8683C")},
      {hex("3E60B5"), hex("D0D4F4"), hex("8B95C8"), hex("4883D1"), hex("1C3878"), hex("FFFFFF"),
       hex("FF8848")},
      {hex("161646"), hex("7C4898"), hex("5B3783"), hex("3B276E"), hex("1C1840"), hex("CDFDFF"),
       hex("FFC870")},
  };
  // Out-of-range worlds take the nearest palette: 0 gives world 1's and 9 gives world 5's.
  return palettes[glm::clamp(world, 1, 5) - 1];
}

// Extrudes the outline from its front at z0 towards +z. The outline must be convex, because the
// faces are fans from its first corner and the sides take their outward direction from the
// centroid. The lean is about y = 0 of the outline's own coordinates, not about its middle.
void prism(MeshKit& kit, const std::vector<vec2>& outline, float z0, float depth, const Relief& look,
           float slant) {
  std::vector<vec2> p;
  p.reserve(outline.size());
  vec2 centroid(0);
  for (vec2 q : outline) {
    p.push_back(leaned(q, slant));
    centroid += p.back();
  }
  centroid /= static_cast<float>(p.size());
  const float z1 = z0 + depth;
  // Writing the bound as i + 1 < size keeps the unsigned arithmetic from wrapping, so an outline
  // of fewer than three corners gets no faces. Four corners give two triangles each for front and
  // back.
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    kit.triangle({p[0], z0}, {p[i], z0}, {p[i + 1], z0}, look.face, {0, 0, -1});
    kit.triangle({p[0], z1}, {p[i], z1}, {p[i + 1], z1}, look.back, {0, 0, 1});
  }
  for (size_t i = 0; i < p.size(); ++i) {
    const vec2 a = p[i], b = p[(i + 1) % p.size()];
    // From the centroid to the edge's middle, which points out of a convex outline whichever way
    // its corners run.
    const vec2 out = (a + b) * 0.5f - centroid;
    kit.quad({a, z0}, {b, z0}, {b, z1}, {a, z1}, look.side, {out, 0});
  }
}

// The width of the ink without lean or rim. For "10" at height 1 it is (1.2 + 0.9 + 1.15 + 3 +
// 1.15) / 6.15, about 1.2. Empty text still measures one stroke width.
float blockTextWidth(std::string_view text, float height) {
  const float unit = height / (kGridHeight + kStrokeWidth);
  float x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto found = glyphs().find(text[i]);
    // The 3 must match the step blockText takes for an unknown character, or centred text would
    // sit off its middle.
    const float advance = found == glyphs().end() ? 3 : found->second.advance;
    x += advance + (i + 1 < text.size() ? kLetterGap + kStrokeWidth : 0);
  }
  return (x + kStrokeWidth) * unit;
}

// `origin` is the lower left corner of the unleaned ink, on its front plane. The returned width
// leaves out the lean and the rim.
float blockText(MeshKit& kit, std::string_view text, vec3 origin, float height, float depth,
                const Relief& look, float slant, float outline, vec4 rim) {
  const float unit = height / (kGridHeight + kStrokeWidth);
  const Relief rimLook{rim, shade(rim, 0.8f), rim};
  // Draws the whole text once, each stroke widened by `widen` in total, hence the caller's 2 *
  // outline for a rim of `outline` on every side.
  auto layer = [&](float widen, float z0, float d, const Relief& colours) {
    float x = kStrokeWidth / 2;
    for (char c : text) {
      const auto found = glyphs().find(c);
      if (found == glyphs().end()) {
        x += 3 + kLetterGap + kStrokeWidth;
        continue;
      }
      for (const auto& line : found->second.strokes) {
        for (size_t i = 0; i + 1 < line.size(); ++i) {
          // Half a stroke is added in x and y so that the ink, not the centre line, starts at the
          // origin.
          const vec2 a = (line[i] + vec2(x, kStrokeWidth / 2)) * unit;
          const vec2 b = (line[i + 1] + vec2(x, kStrokeWidth / 2)) * unit;
          std::vector<vec2> corners = strokeOutline(a, b, kStrokeWidth * unit + widen);
          // Leaning comes before the move to `origin`, so the text leans about its own foot
          // wherever it stands. Passing the slant on to prism as well would lean it twice.
          for (vec2& q : corners) q = leaned(q, slant) + vec2(origin);
          prism(kit, corners, origin.z + z0, d, colours);
        }
      }
      x += found->second.advance + kLetterGap + kStrokeWidth;
    }
  };
  // The rim starts behind the face and ends behind the text's back. With depth 0.1 and outline
  // 0.05 it runs from 0.03 to 0.15, leaving the letters 0.03 proud of it.
  if (outline > 0) layer(2 * outline, depth * 0.3f, depth * 0.7f + outline, rimLook);
  layer(0, 0, depth, look);
  return blockTextWidth(text, height);
}

void star(MeshKit& kit, vec3 c, float radius, float depth, vec4 light, vec4 dark, vec4 side) {
  constexpr int kPoints = 5;
  constexpr float kInner = 0.46f;  // of the radius
  std::vector<vec3> rim;
  for (int k = 0; k < 2 * kPoints; ++k) {
    const float a = glm::radians(90.0f + 36.0f * static_cast<float>(k));
    // Even steps are the tips, the first pointing straight up, and odd steps the notches between
    // them.
    const float r = k % 2 == 0 ? radius : radius * kInner;
    rim.push_back(c + vec3(std::cos(a) * r, std::sin(a) * r, 0));
  }
  // The rim lies in the plane of c, with the peak 0.6 of the depth in front and the flat back a
  // full depth behind, so the star is 1.6 depths thick in all.
  const vec3 peak = c - vec3(0, 0, depth * 0.6f), back = c + vec3(0, 0, depth);
  const size_t n = rim.size();
  for (size_t k = 0; k < n; ++k) {
    const vec3 a = rim[k], b = rim[(k + 1) % n];
    // Each point shows a lit facet on one side of its ridge and a shaded one on the other.
    kit.triangle(peak, a, b, k % 2 == 0 ? light : dark, {0, 0, -1});
    const vec3 out = (a + b) * 0.5f - c;
    kit.quad(a, b, b + vec3(0, 0, depth), a + vec3(0, 0, depth), side, out);
    kit.triangle(back, a + vec3(0, 0, depth), b + vec3(0, 0, depth), side, {0, 0, 1});
  }
}

// `c` is the middle of the body's front face, not of the whole lock: the shackle rises above it
// and the keyhole stands slightly in front.
void padlock(MeshKit& kit, vec3 c, float size, bool open, float depth) {
  const vec4 body = ink::kAction, lip = ink::kActionLip, metal = hex("D4D8E4"), keyhole = ink::kInk;
  const float w = 0.42f * size, h = 0.31f * size, cut = 0.08f * size;
  // Cutting the corners keeps the outline convex, as prism needs.
  const std::vector<vec2> outline{{-w + cut, -h}, {w - cut, -h}, {w, -h + cut}, {w, h - cut},
                                  {w - cut, h},   {-w + cut, h}, {-w, h - cut}, {-w, -h + cut}};
  std::vector<vec2> placed;
  placed.reserve(outline.size());
  for (vec2 p : outline) placed.push_back(p + vec2(c));
  prism(kit, placed, c.z, depth, {body, lip, lip});
  // The keyhole: a round head over a slot, a hair in front of the body.
  std::vector<vec2> head, slot{{-0.035f, -0.16f}, {0.035f, -0.16f}, {0.035f, 0}, {-0.035f, 0}};
  for (int k = 0; k < 6; ++k) {
    const float a = glm::radians(60.0f * static_cast<float>(k));
    head.push_back(vec2(c) + vec2(std::cos(a), std::sin(a) + 0.5f) * 0.07f * size);
  }
  // The slot's top ends at 0.03 of the size above c, inside the head, whose centre is at 0.035, so
  // the two read as one hole.
  for (vec2& p : slot) p = vec2(c) + p * size + vec2(0, 0.03f * size);
  prism(kit, head, c.z - 0.01f * size, 0.01f * size, {keyhole, keyhole, keyhole});
  prism(kit, slot, c.z - 0.01f * size, 0.01f * size, {keyhole, keyhole, keyhole});
  // The shackle, lifted clear of the body when open, its right leg ending well above it, so that
  // the open lock reads as open at the size of a level tile.
  const float lift = open ? 0.3f * size : 0, leg = 0.24f * size;
  // Legs that start at 0.6 h begin inside the body, which hides their ends. When open, the right
  // leg stops at 0.61 of the size against the body's top at 0.31; its squared end reaches down to
  // 0.555, leaving a clear gap.
  const std::vector<vec2> arc{{-leg, h * 0.6f},
                              {-leg, 0.5f * size + lift},
                              {-0.17f * size, 0.64f * size + lift},
                              {0, 0.69f * size + lift},
                              {0.17f * size, 0.64f * size + lift},
                              {leg, 0.5f * size + lift},
                              {leg, open ? h + 0.3f * size : h * 0.6f}};
  for (size_t i = 0; i + 1 < arc.size(); ++i) {
    // The arch is not convex, so it is built from one bar per segment, overlapping at the bends.
    std::vector<vec2> corners = strokeOutline(arc[i] + vec2(c), arc[i + 1] + vec2(c), 0.11f * size);
    // The shackle fills the middle half of the body's depth, set back a quarter from front and
    // back.
    prism(kit, corners, c.z + depth * 0.25f, depth * 0.5f, {metal, shade(metal, 0.7f), shade(metal, 0.6f)});
  }
}

Object& glow(Object& parent, std::string name, vec3 at, float size, vec4 colour) {
  Object& o = parent.addChild(std::move(name));
  o.setLocalPosition(at);
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.texture = eng::Texture::softSpot();
  sprite.size = {size, size};
  sprite.colour = colour;
  // Additive blending lightens what lies behind the glow; fog colour mixed into it would be added
  // to the picture too, so fog is off.
  sprite.blend = eng::Blend::Additive;
  sprite.fog = false;
  return o;
}

// An object with no component of its own, only a place and a turn in the parent's frame.
Object& marker(Object& parent, std::string name, vec3 at, vec3 eulerDegrees) {
  Object& o = parent.addChild(std::move(name));
  o.setLocal({at, eng::euler(eulerDegrees)});
  return o;
}

}  // namespace content::menu
