// Text as a player reads it: measured and fitted to its box, shaped in every script the game
// speaks, and drawn crisp, outlined, shadowed, slanted and clipped on the screen layer.
#include "engine/text/text.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "tests/engine/headless_screen.h"

namespace {

using namespace eng;

constexpr float kSlack = 0.5f;  // px that layout may overrun a box and still call it fitting

int codePoints(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool hasGlyphAt(const std::vector<PlacedGlyph>& glyphs, size_t byte) {
  return std::any_of(glyphs.begin(), glyphs.end(),
                     [&](const PlacedGlyph& g) { return g.byte == static_cast<int>(byte); });
}

const PlacedGlyph& glyphAt(const std::vector<PlacedGlyph>& glyphs, size_t byte) {
  return *std::find_if(glyphs.begin(), glyphs.end(),
                       [&](const PlacedGlyph& g) { return g.byte == static_cast<int>(byte); });
}

TEST(TextMeasure, LongerStringsAreWiderAndEachNewlineAddsALine) {
  const TextStyle style{.size = 32};
  const float a = measureText("Ride", style, vec2(0)).size.x;
  const float b = measureText("Ride on", style, vec2(0)).size.x;
  const float c = measureText("Ride on, rider", style, vec2(0)).size.x;
  EXPECT_GT(a, 0);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);

  const TextMetrics one = measureText("one", style, vec2(0));
  const TextMetrics two = measureText("one\ntwo", style, vec2(0));
  const TextMetrics three = measureText("one\n\nthree", style, vec2(0));
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(two.lines, 2);
  EXPECT_EQ(three.lines, 3);
  EXPECT_NEAR(three.size.y - two.size.y, style.lineHeight * style.size, 0.01f);
  EXPECT_NEAR(two.size.x, measureText("two", style, vec2(0)).size.x, 0.01f);  // the wider line
}

TEST(TextMeasure, WrappingInANarrowBoxGivesMoreLinesThatKeepWithinIt) {
  const std::string text = "Ride to the end of the canyon without a crash";
  const TextStyle style{.size = 32, .shrinkToFit = false};
  const TextMetrics wide = measureText(text, style, vec2(2000, 0));
  const TextMetrics narrow = measureText(text, style, vec2(200, 0));
  EXPECT_EQ(wide.lines, 1);
  EXPECT_GE(narrow.lines, 4);
  EXPECT_LE(narrow.size.x, 200 + kSlack);
  EXPECT_TRUE(narrow.fits);
  TextStyle unwrapped = style;
  unwrapped.wrap = false;
  const TextMetrics overrun = measureText(text, unwrapped, vec2(200, 0));
  EXPECT_EQ(overrun.lines, 1);
  EXPECT_FALSE(overrun.fits);
}

TEST(TextMeasure, ShrinkToFitDrawsSmallerUntilItFitsAndNeverLarger) {
  const std::string text = "Ride to the finish line without a single crash";
  const vec2 box(300, 40);
  const TextStyle style{.size = 32, .wrap = false};
  const TextMetrics shrunk = measureText(text, style, box);
  EXPECT_LT(shrunk.usedSize, style.size);
  EXPECT_GE(shrunk.usedSize, style.minSize);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LE(shrunk.size.x, box.x + kSlack);
  EXPECT_GT(shrunk.size.x, box.x * 0.9f);  // as large as still fits, not merely smaller

  EXPECT_EQ(measureText("Go", style, vec2(1000, 500)).usedSize, style.size);

  TextStyle floor = style;
  floor.minSize = 30;
  const TextMetrics atFloor = measureText(text, floor, box);
  EXPECT_EQ(atFloor.usedSize, 30);
  EXPECT_FALSE(atFloor.fits);

  TextStyle fixed = style;
  fixed.shrinkToFit = false;
  const TextMetrics kept = measureText(text, fixed, box);
  EXPECT_EQ(kept.usedSize, style.size);
  EXPECT_FALSE(kept.fits);

  // Wrapped, a paragraph shrinks until its lines fit the height as well.
  const TextMetrics paragraph = measureText(text + ". " + text, {.size = 32}, box * vec2(1, 2));
  EXPECT_TRUE(paragraph.fits);
  EXPECT_GE(paragraph.lines, 2);
  EXPECT_LE(paragraph.size.y, box.y * 2 + kSlack);
}

TEST(TextShaping, EveryLetterOfLatinCyrillicAndTurkishHasItsGlyph) {
  for (const std::string text :
       {"Coins: 1,250 (+40%) / 3", "Уровень пройден! Счёт", "İyi sürüşler ĞÜŞİÖÇ ğüşıöç"}) {
    const auto glyphs = placeGlyphs(text, {vec2(0), vec2(1000, 100)}, {.size = 32});
    const int spaces = static_cast<int>(std::count(text.begin(), text.end(), ' '));
    EXPECT_EQ(static_cast<int>(glyphs.size()), codePoints(text) - spaces) << text;
    EXPECT_TRUE(std::none_of(glyphs.begin(), glyphs.end(), [](const PlacedGlyph& g) { return g.missing; }))
        << text;
  }
}

TEST(TextShaping, AnArabicWordJoinsIntoFewerGlyphsWithItsFirstLetterRightmost) {
  const std::string word = "السلام";  // six letters; lam and alef join into one
  const auto glyphs = placeGlyphs(word, {vec2(0), vec2(600, 100)}, {.size = 40});
  ASSERT_FALSE(glyphs.empty());
  EXPECT_LT(static_cast<int>(glyphs.size()), codePoints(word));
  const auto rightmost =
      std::max_element(glyphs.begin(), glyphs.end(),
                       [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.max.x < b.max.x; });
  EXPECT_EQ(rightmost->byte, 0);
  EXPECT_TRUE(std::none_of(glyphs.begin(), glyphs.end(), [](const PlacedGlyph& g) { return g.missing; }));
}

TEST(TextShaping, ArabicWithDigitsAndSignsDrawsEveryPieceRightToLeft) {
  const std::string text = "المستوى 12 (50%)";
  const auto glyphs = placeGlyphs(text, {vec2(0), vec2(800, 100)}, {.size = 40});
  EXPECT_TRUE(std::none_of(glyphs.begin(), glyphs.end(), [](const PlacedGlyph& g) { return g.missing; }));
  for (char piece : {'1', '2', '(', '5', '0', '%', ')'})
    EXPECT_TRUE(hasGlyphAt(glyphs, text.find(piece))) << piece;
  // The text starts on the right: the Arabic word, then the number to its left; the digits
  // themselves read left to right.
  const PlacedGlyph& firstLetter = glyphAt(glyphs, 0);
  const PlacedGlyph& one = glyphAt(glyphs, text.find('1'));
  const PlacedGlyph& two = glyphAt(glyphs, text.find('2'));
  EXPECT_LT(two.max.x, firstLetter.min.x);
  EXPECT_LT(one.max.x, two.min.x + kSlack);
}

TEST(TextShaping, AWrappedArabicParagraphRunsRightToLeftOnEveryLine) {
  // The second line starts with a Latin name; it still reads from the right as its paragraph does.
  const std::string first = "المتسابقون", rest = "Scree هنا";
  const TextStyle style{.size = 40, .shrinkToFit = false};
  const float width = measureText(first, style, vec2(0)).size.x + 4;
  ASSERT_LT(measureText(rest, style, vec2(0)).size.x, width);
  const std::string text = first + " " + rest;
  ASSERT_EQ(measureText(text, style, vec2(width, 0)).lines, 2);
  const auto glyphs = placeGlyphs(text, {vec2(0), vec2(width, 200)}, style);
  const PlacedGlyph& name = glyphAt(glyphs, text.find('S'));
  const PlacedGlyph& after = glyphAt(glyphs, text.rfind(' ') + 1);
  EXPECT_GT(name.min.x, after.max.x);
}

TEST(TextFonts, AMissingFontFileIsAFaultNamingItAndTheFacesInUseStay) {
  const float before = measureText("Ride on", {.size = 32}, vec2(0)).size.x;
  const FontFiles defaults;
  for (const FontFiles& files :
       {FontFiles{.interface = "/nowhere/Carlito-Bold.ttf", .arabic = defaults.arabic},
        FontFiles{.interface = defaults.interface, .arabic = "/nowhere/Arabic.ttf"}}) {
    const std::string missing = files.interface == defaults.interface ? files.arabic : files.interface;
    try {
      useFonts(files);
      ADD_FAILURE() << "no fault for " << missing;
    } catch (const Fault& fault) {
      EXPECT_NE(std::string(fault.what()).find(missing), std::string::npos) << fault.what();
    }
  }
  EXPECT_EQ(measureText("Ride on", {.size = 32}, vec2(0)).size.x, before);
}

TEST(TextCache, APageThatDoesNotChangeLaysNothingOutAgain) {
  ImmediateLayer screen;
  const auto page = [&](int score) {
    screen.clear();
    for (int i = 0; i < 39; ++i)
      drawText(screen, "Row " + std::to_string(i), {vec2(100, 20.0f * static_cast<float>(i)), vec2(300, 20)},
               {.size = 18});
    drawText(screen, "Score " + std::to_string(score), {vec2(600, 600), vec2(300, 40)}, {.size = 30});
  };
  page(0);
  const TextCacheStats first = textCacheStats();
  page(0);
  const TextCacheStats same = textCacheStats();
  EXPECT_EQ(same.made, first.made);
  EXPECT_EQ(same.found, first.found + 40);
  page(1);
  EXPECT_EQ(textCacheStats().made, same.made + 1);  // only the score changed
}

/// Drawing on the shared off-screen context; the logical screen is scaled up onto its 1280 x 720.
struct TextDrawing : ::testing::Test {
  explicit TextDrawing(vec2 logicalSize = {1280, 720})
      : engine({.faultsAreFatal = true, .logicalSize = logicalSize}) {
    if (auto context = headless::sharedContext())
      engine.setRenderer(std::make_unique<Renderer>(context, RendererSettings{.smoothing = Smoothing::Off}));
  }

  ImmediateLayer& screen() { return engine.renderer()->immediate(); }

  Image drawn() {
    engine.frame();
    return engine.renderer()->capture();
  }

  /// Pixels of the picture (rows from the top) in [from, to) that pass `test`.
  template <class Test>
  static int count(const Image& image, glm::ivec2 from, glm::ivec2 to, Test test) {
    int n = 0;
    for (int y = std::max(from.y, 0); y < std::min(to.y, image.size.y); ++y)
      for (int x = std::max(from.x, 0); x < std::min(to.x, image.size.x); ++x)
        n += test(image.at(x, y)) ? 1 : 0;
    return n;
  }

  static bool inked(vec4 c) { return std::max(c.r, std::max(c.g, c.b)) > 0.02f; }

  Engine engine;
};

TEST_F(TextDrawing, InkLiesInsideItsRectAndNowhereElse) {
  struct Case {
    std::string text;
    ScreenRect rect;
    TextStyle style;
  };
  const std::vector<Case> cases{
      {"Ride on!", {{400, 300}, {480, 120}}, {.size = 64}},
      {"Ride to the finish line without a single crash, then ride it again faster",
       {{300, 200}, {300, 90}},
       {.size = 40, .align = Align::Left, .valign = VAlign::Top}},
      {"اكتمل المستوى 12", {{700, 500}, {400, 80}}, {.size = 48, .align = Align::Right, .outline = 3}},
      // Leaning capitals that must shrink: their tops and outlines still keep within the box.
      {"GO FAST", {{300, 20}, {400, 100}}, {.size = 90, .align = Align::Right, .slant = 14, .outline = 4}},
  };
  for (const Case& c : cases) {
    drawText(screen(), c.text, c.rect, c.style);
    const Image image = drawn();
    // The rect in the picture's pixels, rows from the top.
    const glm::ivec2 from(c.rect.position.x, 720 - c.rect.position.y - c.rect.size.y);
    const glm::ivec2 to(c.rect.position.x + c.rect.size.x, 720 - c.rect.position.y);
    const int inside = count(image, from, to, inked);
    const int everywhere = count(image, glm::ivec2(0), image.size, inked);
    EXPECT_GT(inside, 1000) << c.text;
    EXPECT_EQ(everywhere, inside) << c.text;
  }
}

TEST_F(TextDrawing, OutlineAndShadowTakeTheirColoursAroundWhiteLetters) {
  const ScreenRect rect{{340, 260}, {600, 200}};
  drawText(screen(), "HOLD ON", rect,
           {.size = 80,
            .colour = vec4(1),
            .outline = 4,
            .outlineColour = {1, 0, 0, 1},
            .shadow = {6, 6},
            .shadowColour = {0, 1, 0, 1}});
  const Image image = drawn();
  const auto box = [&](auto test) {
    glm::ivec2 low(image.size), high(0);
    for (int y = 0; y < image.size.y; ++y)
      for (int x = 0; x < image.size.x; ++x)
        if (test(image.at(x, y)))
          low = glm::min(low, glm::ivec2(x, y)), high = glm::max(high, glm::ivec2(x, y));
    return std::pair{low, high};
  };
  const auto [whiteLow, whiteHigh] = box([](vec4 c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
  const auto [redLow, redHigh] = box([](vec4 c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; });
  const auto [greenLow, greenHigh] = box([](vec4 c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; });
  ASSERT_LT(whiteLow.x, whiteHigh.x);
  // The outline rings the letters on every side; the shadow falls below and to the right.
  EXPECT_LT(redLow.x, whiteLow.x);
  EXPECT_LT(redLow.y, whiteLow.y);
  EXPECT_GT(redHigh.x, whiteHigh.x);
  EXPECT_GT(redHigh.y, whiteHigh.y);
  EXPECT_GT(greenHigh.x, redHigh.x);
  EXPECT_GT(greenHigh.y, redHigh.y);
  EXPECT_GT(count(image, glm::ivec2(0), image.size, [](vec4 c) { return c.r > 0.8f && c.g < 0.2f; }), 500);
}

TEST_F(TextDrawing, AClipRectangleCutsATextAndLiftingItDrawsTheNextWhole) {
  const TextStyle style{.size = 64};
  screen().setClip(ScreenRect{{340, 400}, {300, 120}});
  drawText(screen(), "MMMMMMMM", {{340, 400}, {600, 120}}, style);
  screen().setClip(std::nullopt);
  drawText(screen(), "MMMMMMMM", {{340, 100}, {600, 120}}, style);
  const Image image = drawn();
  // Rows 200..320 hold the clipped text, rows 500..620 the whole one; the cut is at x = 640.
  EXPECT_GT(count(image, {340, 200}, {640, 320}, inked), 1000);
  EXPECT_EQ(count(image, {640, 200}, {1280, 320}, inked), 0);
  EXPECT_GT(count(image, {340, 500}, {640, 620}, inked), 1000);
  EXPECT_GT(count(image, {640, 500}, {940, 620}, inked), 1000);
}

TEST_F(TextDrawing, SlantedLettersLeanTheirTopsToTheRight) {
  const auto lean = [&](float slant) {
    drawText(screen(), "I", {{540, 260}, {200, 200}}, {.size = 160, .slant = slant});
    const Image image = drawn();
    // Where the stem's ink lies across a row near its top and one near its foot.
    const auto middleOf = [&](int y) {
      float sum = 0, n = 0;
      for (int x = 0; x < image.size.x; ++x)
        if (image.at(x, y).r > 0.5f) sum += static_cast<float>(x), ++n;
      return n > 0 ? sum / n : 0.0f;
    };
    return middleOf(310) - middleOf(390);
  };
  EXPECT_NEAR(lean(0), 0, 1);
  EXPECT_GT(lean(15), 15);  // tan 15° over 80 rows is 21 px
}

struct ScaledTextDrawing : TextDrawing {
  ScaledTextDrawing() : TextDrawing({640, 360}) {}
};

TEST_F(ScaledTextDrawing, EdgesStayOnePixelSharpWhenTheScreenIsScaledUp) {
  // Twice the logical size: a picture of the letters scaled up would smear each edge over more.
  drawText(screen(), "I", {{220, 80}, {200, 200}}, {.size = 160});
  const Image image = drawn();
  const int row = 360;  // through the stem's middle
  int partial = 0, full = 0;
  for (int x = 0; x < image.size.x; ++x) {
    const float r = image.at(x, row).r;
    partial += r > 0.05f && r < 0.95f ? 1 : 0;
    full += r >= 0.95f ? 1 : 0;
  }
  EXPECT_GT(full, 20);
  EXPECT_LE(partial, 4);  // two edges, at most two pixels each
}

}  // namespace
