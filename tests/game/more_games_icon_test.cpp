// The more-games buttons' animations, stepped in game time: which picture each shows when, and
// where the sparks and the flip stand.
#include "game/services/more_games_icon.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace {

// Each test adds one animation to an object, runs a first frame to start it and then steps to
// chosen moments. Times are read from the engine's own clock, which begins with the fixture's
// engine, so they include that first frame.
struct MoreGamesIconTest : testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  std::vector<std::shared_ptr<eng::Texture>> pictures;

  MoreGamesIconTest() {
    for (int i = 0; i < 5; ++i)
      pictures.push_back(std::make_shared<eng::Texture>(eng::Image::solid({i + 1, 1}, {1, 1, 1, 1})));
  }
  /// Runs to `seconds` of game time since the animation started.
  void until(float seconds) {
    while (engine.time().time() < seconds - 1e-4) engine.frame();
  }
  /// Which of `pictures` the object's picture element shows, or -1.
  static int shown(eng::Object& o, const std::vector<std::shared_ptr<eng::Texture>>& among) {
    const auto& t = o.get<eng::ui::Image>()->texture;
    // Textures are compared by pointer, so a picture counts as shown when the element holds that
    // very texture. An element with no texture, or one from outside the list, gives -1.
    const auto at = std::find(among.begin(), among.end(), t);
    return at == among.end() ? -1 : static_cast<int>(at - among.begin());
  }
  eng::Object& button() {
    eng::Object& o = engine.create("MoreGamesButton");
    o.add<eng::ui::Image>();
    return o;
  }
  struct Moment {
    float at;  // s
    int picture;
  };
  void expectPictures(eng::Object& o, const std::vector<Moment>& moments,
                      const std::vector<std::shared_ptr<eng::Texture>>& among) {
    // The moments must be in rising order, since until() can run the clock forward but not back.
    for (const Moment& m : moments) {
      until(m.at);
      EXPECT_EQ(shown(o, among), m.picture) << "at " << m.at << " s";
    }
  }
};

TEST_F(MoreGamesIconTest, TheSpriteCyclesStepThroughTheirPicturesInTurn) {
  eng::Object& one = button();
  eng::Object& arrow = engine.create("Arrow");
  auto& t1 = one.add<type1Script>();
  t1.type1SpirteList = {pictures.begin(), pictures.begin() + 4};
  t1.arrowImg = &arrow;
  engine.frame();
  // Nothing from the list shows at 1 second. The second picture then comes first, and the next
  // ones follow 1.2 seconds apart, so the first picture appears only after the fourth, at 4.85.
  expectPictures(one, {{1.0f, -1}, {1.25f, 1}, {2.45f, 2}, {3.65f, 3}, {4.85f, 0}, {6.05f, 1}},
                 {pictures.begin(), pictures.begin() + 4});
  // The arrow slides to 0.9 and starts over.
  EXPECT_LE(arrow.local().position.x, 0.9f);
  EXPECT_GT(arrow.local().position.x, 0.0f);
}

TEST_F(MoreGamesIconTest, TypeFourShowsItsFifthPictureAfterTwoSecondsAndItsFirstHalfASecondLater) {
  eng::Object& four = button();
  four.add<type4Script>().type4SpirteList = pictures;
  engine.frame();
  // The pictures change each half second, starting with the second, so four steps lead to the
  // fifth at 2.05 and one more wraps to the first.
  expectPictures(four, {{0.55f, 1}, {2.05f, 4}, {2.55f, 0}, {3.05f, 1}}, pictures);
}

TEST_F(MoreGamesIconTest, ThePackagedPicturesComeInTurnAtTheirSpeed) {
  eng::Object& o = button();
  auto& anim = o.add<Moregamesanim>();
  engine.frame();
  // The test assigns no pictures, so the component must have filled these four itself by the end
  // of the first frame.
  ASSERT_TRUE(anim.M1 && anim.M2 && anim.M3 && anim.M4) << "the packaged M1 to M4";
  const std::vector<std::shared_ptr<eng::Texture>> packaged = {anim.M1, anim.M2, anim.M3, anim.M4};
  // Unlike the fourth type, this one shows its first picture at the first half second, so the
  // fourth comes at 2.05 and the wrap at 2.55.
  expectPictures(o, {{0.55f, 0}, {1.05f, 1}, {1.55f, 2}, {2.05f, 3}, {2.55f, 0}}, packaged);
}

TEST_F(MoreGamesIconTest, TheSparksRunRoundTheRectangleAndTheIconPulses) {
  eng::Object& self = engine.create("Caption");
  eng::Object& spark1 = engine.create("Spark1");
  eng::Object& spark2 = engine.create("Spark2");
  eng::Object& icon = engine.create("Icon");
  auto& lap = self.add<type3Script>();
  lap.type3Spark1 = &spark1;
  lap.type3Spark2 = &spark2;
  lap.MGIcon = &icon;
  engine.frame();
  struct Stand {
    float at;
    float x1, y1, x2, y2;
  };
  // The object stands at (0, 0): the rectangle's corners are x -1.18 and 1.13, y -0.42 and 0.35.
  const Stand stands[] = {
      {1.0f, -1.18f, 0, 1.13f, 0},           {1.5f, -1.18f, -0.42f, 1.13f, -0.42f},
      {2.5f, 1.13f, -0.42f, -1.18f, -0.42f}, {3.0f, 1.13f, 0.35f, -1.18f, 0.35f},
      {4.0f, -1.18f, 0.35f, 1.13f, 0.35f},
  };
  // Within a frame's travel: the next leg may have begun in the frame that ends this one.
  constexpr float kFrameOfTravel = 2.31f / 60 + 1e-3f;
  // The sparks mirror each other: at the same height, on opposite sides. The longest leg is 1.13 +
  // 1.18 = 2.31 units in a second, or 0.0385 a frame, and the upright one is slower at 0.77 in
  // half a second. One tolerance therefore serves both.
  for (const Stand& s : stands) {
    until(s.at);
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(spark1.local().position.x, s.x1, kFrameOfTravel);
    EXPECT_NEAR(spark1.local().position.y, s.y1, kFrameOfTravel);
    EXPECT_NEAR(spark2.local().position.x, s.x2, kFrameOfTravel);
    EXPECT_NEAR(spark2.local().position.y, s.y2, kFrameOfTravel);
  }
  // The icon is smallest at about 4.5 seconds and full size again half a second later. That is 0.3
  // in thirty frames, 0.01 a frame on average, so 0.02 leaves room for about two frames.
  until(4.5f + 1.0f / 60);
  EXPECT_NEAR(icon.local().scale.x, 0.7f, 0.02f);
  until(5.0f + 1.0f / 60);
  EXPECT_NEAR(icon.local().scale.y, 1.0f, 0.02f);
}

TEST_F(MoreGamesIconTest, TheFlipClosesAndOpensTheButtonsHeight) {
  eng::Object& o = engine.create("Flip");
  o.add<type2script>();
  engine.frame();
  until(0.5f + 1.0f / 60);
  EXPECT_NEAR(o.local().scale.y, 0, 0.02f);
  // The width must stay at 1 while the height closes, which tells a flip from a shrinking button.
  EXPECT_NEAR(o.local().scale.x, 1, 1e-6f);
  until(1.1f + 1.0f / 60);
  EXPECT_NEAR(o.local().scale.y, 1, 0.02f);
}

}  // namespace
