// The faces on FreeType, lines shaped by raqm, and glyphs' distance fields worked out from their
// anti-aliased coverage.
#include "engine/text/font_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <raqm.h>

#include "engine/scene/world.h"

namespace eng {
namespace {

constexpr int kInterface = 0, kArabic = 1, kFaces = 2;
constexpr double kFixed = 64.0;  // FreeType's 26.6 fixed point

struct Range {
  char32_t first, last;
};
/// Characters that the Arabic face draws first: the Arabic blocks and their presentation forms.
constexpr std::array<Range, 5> kArabicRanges{{
    {0x0600, 0x06FF},
    {0x0750, 0x077F},
    {0x0870, 0x08FF},
    {0xFB50, 0xFDFF},
    {0xFE70, 0xFEFF},
}};

constexpr Range kHebrew{0x0590, 0x05FF};
/// Letters that set a paragraph left to right: Latin, Greek and Cyrillic.
constexpr std::array<Range, 4> kLeftToRightLetters{{
    {'A', 'Z'},
    {'a', 'z'},
    {0x00C0, 0x024F},
    {0x0370, 0x052F},
}};

bool arabic(char32_t c) {
  for (const Range& r : kArabicRanges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

/// The code point that starts at `at`, and how many bytes it takes; a broken byte counts as one.
std::pair<char32_t, int> decode(std::string_view s, size_t at) {
  const auto b = static_cast<unsigned char>(s[at]);
  const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (length == 1 || at + length > s.size()) return {b, 1};
  char32_t c = b & (0x7F >> length);
  for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return {c, length};
}

/// A fault, raised whether or not an engine runs (fonts may be read before one starts).
[[noreturn]] void fail(const std::string& what) { throw Fault(what); }

constexpr float kFar = 1e20f;  // a squared distance beyond any glyph

/// The cell at column x, row y of a grid `width` cells wide.
size_t cell(int x, int y, int width) {
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

/// The squared distance of each cell of a row or column to the nearest cell with a low value:
/// the lower envelope of parabolas rooted at each cell (Felzenszwalb and Huttenlocher).
void distanceAlong(float* cells, int stride, int length, std::vector<float>& f, std::vector<int>& v,
                   std::vector<float>& z) {
  for (int q = 0; q < length; ++q) f[static_cast<size_t>(q)] = cells[q * stride];
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1, k = 0; q < length; ++q) {
    // Drop the parabolas that this one's hides, then root it where it starts to be lowest.
    float s = 0;
    do {
      const int r = v[static_cast<size_t>(k)];
      s = (f[static_cast<size_t>(q)] - f[static_cast<size_t>(r)] + static_cast<float>(q * q - r * r)) /
          static_cast<float>(2 * (q - r));
    } while (s <= z[static_cast<size_t>(k)] && --k > -1);
    ++k;
    v[static_cast<size_t>(k)] = q;
    z[static_cast<size_t>(k)] = s;
    z[static_cast<size_t>(k) + 1] = kFar;
  }
  for (int q = 0, k = 0; q < length; ++q) {
    while (z[static_cast<size_t>(k) + 1] < static_cast<float>(q)) ++k;
    const int r = v[static_cast<size_t>(k)];
    cells[q * stride] = f[static_cast<size_t>(r)] + static_cast<float>((q - r) * (q - r));
  }
}

void distanceTransform(std::vector<float>& grid, glm::ivec2 size) {
  const size_t longest = static_cast<size_t>(std::max(size.x, size.y));
  std::vector<float> f(longest), z(longest + 1);
  std::vector<int> v(longest);
  for (int x = 0; x < size.x; ++x) distanceAlong(&grid[static_cast<size_t>(x)], size.x, size.y, f, v, z);
  for (int y = 0; y < size.y; ++y) distanceAlong(&grid[cell(0, y, size.x)], 1, size.x, f, v, z);
}

/// A distance field from a glyph's anti-aliased coverage, padded by `spread` on every side. Edge
/// pixels place the outline within themselves by their coverage, so the field keeps the smooth
/// outline rather than the pixels' stairs; rendering it from the coverage is many times faster
/// than from the outline.
std::vector<std::uint8_t> distanceField(const std::vector<float>& coverage, glm::ivec2 ink, int spread) {
  const glm::ivec2 size = ink + 2 * spread;
  const size_t cells = cell(0, size.y, size.x);
  std::vector<float> outside(cells, kFar), inside(cells, 0);
  for (int y = 0; y < ink.y; ++y) {
    for (int x = 0; x < ink.x; ++x) {
      const float a = coverage[cell(x, y, ink.x)];
      const size_t i = cell(x + spread, y + spread, size.x);
      if (a >= 1) {
        outside[i] = 0;
        inside[i] = kFar;
      } else if (a > 0) {
        outside[i] = std::max(0.0f, 0.5f - a) * std::max(0.0f, 0.5f - a);
        inside[i] = std::max(0.0f, a - 0.5f) * std::max(0.0f, a - 0.5f);
      }
    }
  }
  distanceTransform(outside, size);
  distanceTransform(inside, size);
  std::vector<std::uint8_t> field(cells);
  for (size_t i = 0; i < cells; ++i) {
    const float d = std::sqrt(inside[i]) - std::sqrt(outside[i]);  // px, positive inside
    field[i] =
        static_cast<std::uint8_t>(std::clamp(128.0f + d * 128.0f / static_cast<float>(spread), 0.0f, 255.0f));
  }
  return field;
}

struct RaqmDeleter {
  void operator()(raqm_t* rq) const { raqm_destroy(rq); }
};

}  // namespace

struct FontSet::Impl {
  FT_Library library = nullptr;
  std::array<FT_Face, kFaces> faces{};
  float ascent = 0.75f, descent = 0.25f;

  ~Impl() {
    for (FT_Face f : faces)
      if (f) FT_Done_Face(f);
    if (library) FT_Done_FreeType(library);
  }

  FT_Face open(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) fail(fmt::format("text: no font file at {}", path));
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
      fail(fmt::format("text: {} is not a font that FreeType reads", path));
    FT_Set_Pixel_Sizes(face, 0, kFieldEm);
    return face;
  }

  /// The face that draws `c`: the one for its range if that has it, else the other.
  int faceFor(char32_t c) const {
    const int first = arabic(c) ? kArabic : kInterface, second = kFaces - 1 - first;
    if (FT_Get_Char_Index(faces[first], c) != 0 || FT_Get_Char_Index(faces[second], c) == 0) return first;
    return second;
  }
};

FontSet::FontSet(const FontFiles& files) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) fail("text: FreeType does not start");
  impl_->faces[kInterface] = impl_->open(files.interface);
  impl_->faces[kArabic] = impl_->open(files.arabic);

  // The typographic ascent and descent place a line's letters evenly in its height; the hhea ones
  // leave room for stacked accents and would sit every line low.
  const FT_Face face = impl_->faces[kInterface];
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const float em = static_cast<float>(face->units_per_EM);
  if (os2 && os2->sTypoAscender > 0) {
    impl_->ascent = os2->sTypoAscender / em;
    impl_->descent = -os2->sTypoDescender / em;
  } else {
    impl_->ascent = face->ascender / em;
    impl_->descent = -face->descender / em;
  }
}

FontSet::~FontSet() = default;

float FontSet::ascent() const { return impl_->ascent; }
float FontSet::descent() const { return impl_->descent; }

bool FontSet::rightToLeft(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    const auto [c, length] = decode(utf8, at);
    if (arabic(c) || (c >= kHebrew.first && c <= kHebrew.last)) return true;
    for (const Range& r : kLeftToRightLetters)
      if (c >= r.first && c <= r.last) return false;
    at += static_cast<size_t>(length);
  }
  return false;
}

std::vector<ShapedGlyph> FontSet::shape(std::string_view utf8, bool rightToLeft) const {
  std::vector<ShapedGlyph> out;
  if (utf8.empty()) return out;
  std::unique_ptr<raqm_t, RaqmDeleter> rq(raqm_create());
  raqm_set_text_utf8(rq.get(), utf8.data(), utf8.size());
  raqm_set_par_direction(rq.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  // Unhinted outlines keep advances in proportion at every size the text is drawn.
  raqm_set_freetype_load_flags(rq.get(), FT_LOAD_NO_HINTING);
  raqm_set_freetype_face(rq.get(), impl_->faces[kInterface]);
  // Each stretch of characters that the other face draws is handed to it.
  size_t runStart = 0;
  int runFace = -1;
  const auto closeRun = [&](size_t end) {
    if (runFace == kArabic)
      raqm_set_freetype_face_range(rq.get(), impl_->faces[kArabic], runStart, end - runStart);
  };
  for (size_t at = 0; at < utf8.size();) {
    const auto [c, length] = decode(utf8, at);
    const int face = impl_->faceFor(c);
    if (face != runFace) {
      closeRun(at);
      runStart = at;
      runFace = face;
    }
    at += static_cast<size_t>(length);
  }
  closeRun(utf8.size());
  if (!raqm_layout(rq.get())) fail(fmt::format("text: raqm cannot lay out \"{}\"", utf8));

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
  out.reserve(count);
  const float toEm = static_cast<float>(1.0 / (kFixed * kFieldEm));
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& g = glyphs[i];
    out.push_back({.face = g.ftface == impl_->faces[kArabic] ? kArabic : kInterface,
                   .index = g.index,
                   .byte = static_cast<int>(g.cluster),
                   .advance = static_cast<float>(g.x_advance) * toEm,
                   .offset = vec2(g.x_offset, g.y_offset) * toEm});
  }
  return out;
}

DistanceGlyph FontSet::field(int face, unsigned index) const {
  DistanceGlyph out;
  const FT_Face f = impl_->faces[static_cast<size_t>(face)];
  if (FT_Load_Glyph(f, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
  if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bitmap = f->glyph->bitmap;
  if (bitmap.width == 0 || bitmap.rows == 0) return out;  // a space
  const glm::ivec2 ink(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  std::vector<float> coverage(cell(0, ink.y, ink.x));
  for (int y = 0; y < ink.y; ++y)
    for (int x = 0; x < ink.x; ++x)
      coverage[cell(x, y, ink.x)] = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
  out.size = ink + 2 * kFieldSpread;
  out.topLeft = vec2(f->glyph->bitmap_left - kFieldSpread, f->glyph->bitmap_top + kFieldSpread) /
                static_cast<float>(kFieldEm);
  out.distance = distanceField(coverage, ink, kFieldSpread);
  return out;
}

}  // namespace eng
