// Text that stands in the 3D world: laid out about its origin by its alignment and anchor, sized
// in scene units, drawn with depth so that what stands before it hides it, and read from one side.
#include "engine/text/world_text.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "tests/engine/headless_screen.h"

namespace {

using namespace eng;

/// Ems that the quads may reach past the lines' ink: the smoothing of the letters' edges and
/// their side bearings.
constexpr float kEdgeEm = 0.15f;

// Makes texts that can be measured without a renderer: their layout gives a mesh with bounds and a
// size, and the tests compare the two.
struct WorldTextTest : ::testing::Test {
  Engine engine{{.faultsAreFatal = true}};

  // Each call creates a new object and lays the text out at once, so its size and mesh can be read
  // without running a frame. A field changed afterwards needs another refresh() or a frame.
  WorldText& text(std::string words, float characterSize = 1, Align align = Align::Centre,
                  VAlign anchor = VAlign::Middle) {
    auto& t = engine.create("Text").add<WorldText>();
    t.text = std::move(words);
    t.characterSize = characterSize;
    t.align = align;
    t.anchor = anchor;
    t.refresh();
    return t;
  }
};

TEST_F(WorldTextTest, TheLinesStandAboutTheOriginAsAlignedAndAnchored) {
  struct Case {
    Align align;
    VAlign anchor;
    float left, right, bottom, top;  // where the origin lies: 0 at the block's edge, 0.5 mid-way
  };
  // Each share is how much of the block lies on that side of the origin. Left and Top put the
  // origin at the upper left corner: nothing to the left or above, the full width to the right and
  // the full height below.
  const Case cases[] = {
      {Align::Centre, VAlign::Middle, 0.5f, 0.5f, 0.5f, 0.5f},
      {Align::Left, VAlign::Top, 0, 1, 1, 0},
      {Align::Right, VAlign::Bottom, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    WorldText& t = text("12/45", 2, c.align, c.anchor);
    const Bounds b = t.mesh->bounds;
    const vec2 size = t.size();
    // The slack is in ems, so it grows with the letters: 0.15 * 2 = 0.3 units here. Heights are
    // allowed another 0.3 em, as the ink need not fill the height of its line.
    const float slack = kEdgeEm * t.characterSize;
    EXPECT_NEAR(-b.min.x, c.left * size.x, slack) << static_cast<int>(c.align);
    EXPECT_NEAR(b.max.x, c.right * size.x, slack) << static_cast<int>(c.align);
    EXPECT_NEAR(-b.min.y, c.bottom * size.y, slack + 0.3f * t.characterSize) << static_cast<int>(c.anchor);
    EXPECT_NEAR(b.max.y, c.top * size.y, slack + 0.3f * t.characterSize) << static_cast<int>(c.anchor);
    EXPECT_EQ(b.min.z, 0);
    EXPECT_EQ(b.max.z, 0);
  }
}

TEST_F(WorldTextTest, TheCharacterSizeScalesTheTextAndALineBreakAddsALine) {
  const vec2 one = text("0 / 225", 1).size();
  const vec2 two = text("0 / 225", 2).size();
  EXPECT_NEAR(two.x, 2 * one.x, 1e-3f);
  EXPECT_NEAR(two.y, 2 * one.y, 1e-3f);
  EXPECT_LT(one.y, 1.5f) << "one line is about an em tall";

  WorldText& locked = text("Unlock with\n30 Stars", 1);
  EXPECT_EQ(locked.lines(), 2);
  EXPECT_GT(locked.size().y, 1.8f * one.y);
}

TEST_F(WorldTextTest, AWidestWidthShrinksALongTextAboutTheSameOriginAndLeavesAShortOne) {
  const vec2 free = text("Freischalten mit\n50 Sternen", 1).size();
  const vec2 shortFree = text("12/45", 1).size();
  for (Align align : {Align::Left, Align::Centre, Align::Right}) {
    WorldText& fitted = text("Freischalten mit\n50 Sternen", 1, align);
    // Half the free width forces the long text to shrink, while "12/45" must fit within it as it
    // is. The fitted width has to land between 0.9 and 1 times the limit.
    fitted.maxWidth = free.x / 2;
    fitted.refresh();
    EXPECT_LE(fitted.size().x, fitted.maxWidth + 1e-3f) << static_cast<int>(align);
    EXPECT_GT(fitted.size().x, 0.9f * fitted.maxWidth) << "no smaller than it needs";
    const Bounds b = fitted.mesh->bounds;
    // The left edge as a share of the fitted width: at the origin, half a width before it, or a
    // whole width before it. Shrinking must not shift the block away from its origin.
    const float left = align == Align::Left ? 0 : align == Align::Centre ? -0.5f : -1;
    EXPECT_NEAR(b.min.x, left * fitted.size().x, kEdgeEm) << static_cast<int>(align);

    WorldText& fits = text("12/45", 1, align);
    fits.maxWidth = free.x / 2;
    fits.refresh();
    EXPECT_NEAR(fits.size().x, shortFree.x, 1e-3f) << static_cast<int>(align);
  }
}

TEST_F(WorldTextTest, AChangedTextIsLaidOutAgainBeforeTheFrameIsDrawn) {
  WorldText& t = text("3");
  const float narrow = t.size().x;
  t.text = "33333";
  // No refresh() here: the frame must notice the new words by itself. Five digits must come out
  // more than four times as wide as one.
  engine.frame();
  EXPECT_GT(t.size().x, 4 * narrow);
  t.text.clear();
  engine.frame();
  EXPECT_TRUE(t.mesh->indices.empty()) << "an empty text draws nothing";
}

// Adds a renderer, a camera and plain surroundings in which white pixels can only be letters. The
// camera pointer stays null when there is no off-screen context, and the tests skip themselves on
// that.
struct WorldTextDrawing : WorldTextTest {
  static constexpr vec3 kSky{0.2f, 0.4f, 0.9f};
  Camera* camera = nullptr;

  WorldTextDrawing() {
    auto context = headless::sharedContext();
    if (!context) return;
    engine.setRenderer(std::make_unique<Renderer>(context, RendererSettings{.smoothing = Smoothing::Off}));
    Object& eye = engine.create("Camera");
    eye.setPosition({0, 0, -10});
    camera = &eye.add<Camera>();
    auto& env = engine.create("Environment").add<Environment>();
    env.skyTop = env.skyHorizon = kSky;
    // No sun disc or glow, which might count as ink. White ambient light with a black sun leaves
    // the surfaces evenly lit, without highlights.
    env.sunDiscSize = env.sunGlowSize = 0;
    env.ambientSky = env.ambientGround = vec3(1);
    env.sunColour = vec3(0);
  }

  /// Pixels of the drawn frame that are nearly white: the letters' ink.
  int inked() {
    engine.frame();
    const Image image = engine.renderer()->capture();
    int count = 0;
    for (int y = 0; y < image.size.y; ++y)
      for (int x = 0; x < image.size.x; ++x)
        if (glm::all(glm::greaterThan(vec3(image.at(x, y)), vec3(0.9f)))) ++count;
    return count;
  }

  // Puts up a thin red wall across the view. The camera stands at z -10 and the text at 0, so z 3
  // is behind the text and z -3 in front of it.
  void wall(float z) {
    Object& o = engine.create("Wall");
    o.setPosition({0, 0, z});
    o.add<MeshRenderer>(primitives::box(vec3(20, 20, 0.1f), vec4(0.8f, 0.1f, 0.1f, 1)));
  }
};

TEST_F(WorldTextDrawing, WhatStandsBeforeTheTextHidesItAndWhatStandsBehindDoesNot) {
  if (!camera) GTEST_SKIP() << "no off-screen context";
  text("0 / 225", 1.5f);
  const int alone = inked();
  // Makes sure that the letters are really drawn; otherwise the 0 at the end would prove nothing.
  EXPECT_GT(alone, 2000);
  wall(3);
  // Only the rim of a letter, blended with another colour, may cross the line of white.
  EXPECT_NEAR(inked(), alone, alone / 20) << "a wall behind it leaves every letter whole";
  // The first wall is still standing, so the text now lies between the two and must vanish behind
  // the nearer one.
  wall(-3);
  EXPECT_EQ(inked(), 0);
}

TEST_F(WorldTextDrawing, ArabicDrawsAndTheTextIsReadFromItsFrontOnly) {
  if (!camera) GTEST_SKIP() << "no off-screen context";
  WorldText& t = text("يُفتح بـ\n30 نجمة", 1.5f);
  EXPECT_EQ(t.lines(), 2);
  EXPECT_GT(inked(), 2000);
  // Half a turn about the upright axis keeps the text at the origin, in full view, but facing
  // away. The count taken before the turn shows that the letters were there to lose.
  t.object().setRotation(euler(0, 180, 0));
  EXPECT_EQ(inked(), 0) << "from behind, no mirrored letters";
}

}  // namespace
