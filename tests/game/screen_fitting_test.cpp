// Screen fitting: nothing moves on the design's own shape; on a wider screen the listed objects
// are corrected by the aspect ratio, axis by axis; the older buttons scale with the screen width.
#include "game/menus/screen_fitting.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/names/object_names.h"

namespace {

// Builds a one-frame scene for a chosen screen shape and checks how far UIResolutionSet moves or
// scales the objects it is given. Fitting sets up the engine and an orthographic main camera; at()
// makes an object to correct, and fit() hands the entries to the component and runs the frame that
// applies them. Objects must therefore exist before fit(), since entries point to them. Results
// are read from the static Multiplier and from the objects. The later tests check adjustToScreen,
// Guitexscale and GraphicIgnoreRaycast without this fixture.
struct Fitting {
  eng::Engine engine;
  explicit Fitting(eng::vec2 screen) : engine({.faultsAreFatal = true, .logicalSize = screen}) {
    eng::Object& camera = engine.create("Main Camera");
    camera.tag = std::string(names::kTagMainCamera);
    camera.add<eng::Camera>().orthographic = true;
    // Both values are static and outlive each test's engine. Clearing them means that whatever is
    // read after fit() was worked out in this test, and a Multiplier still at 0 shows that nothing
    // was measured.
    UIResolutionSet::Multiplier = 0;
    UIResolutionSet::isDefaultResolution = false;
  }
  eng::Object& at(eng::vec3 p) {
    eng::Object& o = engine.create("Thing");
    o.setPosition(p, eng::Move::Jump);
    return o;
  }
  void fit(std::vector<ObjectCustom> entries) {
    engine.beginComposition();
    auto& set = engine.create("Fit").add<UIResolutionSet>();
    set.UIObjects = std::move(entries);
    engine.endComposition();
    engine.frame();
  }
};

TEST(ScreenFitting, OnTheDesignsOwnShapeNothingIsCorrected) {
  Fitting f({1280, 720});
  eng::Object& thing = f.at({100, 5, 0});
  f.fit({{.MainObject = &thing, .transformPropery = ObjectCustom::POSITION, .direction = ObjectCustom::X}});
  EXPECT_TRUE(UIResolutionSet::isDefaultResolution);
  EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 1);
  EXPECT_FLOAT_EQ(thing.position().x, 100);
}

TEST(ScreenFitting, OnATwoToOneScreenEachEntryIsCorrectedByItsOwnFactor) {
  Fitting f({1440, 720});
  eng::Object& plain = f.at({100, 5, 0});
  eng::Object& offset = f.at({100, 5, 0});
  eng::Object& grown = f.at({0, 0, 0});
  grown.setLocalScale({2, 4, 8});
  f.fit({{.MainObject = &plain, .transformPropery = ObjectCustom::POSITION, .direction = ObjectCustom::X},
         {.MainObject = &offset,
          .transformPropery = ObjectCustom::POSITION,
          .direction = ObjectCustom::X,
          .Multiply = 1},
         {.MainObject = &grown, .transformPropery = ObjectCustom::SCALE, .direction = ObjectCustom::XYZ}});
  // 1440 / 720 is 2, and the design's shape enters as the rounded 1.778, so m is about 1.1249. The
  // plain entry goes from 100 to about 112.49; the one with Multiply = 1 ends at 100 * (m - 1),
  // about 12.49. The 0.05 tolerances cover the gap to the round figures.
  const float m = 2.0f / 1.778f;
  EXPECT_NEAR(UIResolutionSet::Multiplier, m, 1e-4);
  EXPECT_NEAR(plain.position().x, 112.5f, 0.05f);
  EXPECT_NEAR(offset.position().x, 12.5f, 0.05f);
  EXPECT_FLOAT_EQ(plain.position().y, 5) << "only the named axis";
  EXPECT_NEAR(grown.local().scale.x, 2 * m, 1e-4);
  EXPECT_NEAR(grown.local().scale.y, 4 * m, 1e-4);
  EXPECT_NEAR(grown.local().scale.z, 8 * m, 1e-4);
}

TEST(ScreenFitting, WithoutAnOrthographicCameraNothingIsMeasured) {
  Fitting f({1440, 720});
  f.engine.find("Main Camera")->get<eng::Camera>()->orthographic = false;
  eng::Object& thing = f.at({100, 0, 0});
  // Had the unmeasured multiplier of 0 been applied to x, the object would stand at 0, so the 100
  // below shows that the entry was left alone.
  f.fit({{.MainObject = &thing}});
  EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 0);
  EXPECT_FLOAT_EQ(thing.position().x, 100);
}

TEST(ScreenFitting, AdjustToScreenMovesXAndScalesAsItsFlagsSay) {
  struct Case {
    bool shouldScale, scalexy;
    // The expected scale under a multiplier of 2. ShouldScale wins when both flags are set, so
    // only x doubles; scalexy alone doubles x and y. The position's x doubles in all three cases,
    // from 3 to 6.
    eng::vec3 scale;
  } cases[] = {{false, false, {1, 1, 1}}, {true, true, {2, 1, 1}}, {false, true, {2, 2, 1}}};
  for (const Case& c : cases) {
    eng::Engine engine{{.faultsAreFatal = true}};
    UIResolutionSet::Multiplier = 2;
    eng::Object& o = engine.create("Thing");
    o.setPosition({3, 4, 5}, eng::Move::Jump);
    engine.beginComposition();
    auto& adjust = o.add<adjustToScreen>();
    adjust.ShouldScale = c.shouldScale;
    adjust.scalexy = c.scalexy;
    engine.endComposition();
    engine.frame();
    EXPECT_EQ(o.position(), eng::vec3(6, 4, 5));
    EXPECT_EQ(o.local().scale, c.scale) << c.shouldScale << c.scalexy;
  }
}

TEST(ScreenFitting, AnOlderButtonKeepsItsShapeAndScalesWithTheScreenWidth) {
  Guitexscale::buttoncalculations(128, 64, 1280, 720);
  EXPECT_FLOAT_EQ(Guitexscale::xval, 2);
  EXPECT_FLOAT_EQ(Guitexscale::xdashval, 72);
  EXPECT_FLOAT_EQ(Guitexscale::ydashval, 10);
  EXPECT_FLOAT_EQ(Guitexscale::zval, 20);
  // On a 1920 wide screen the two divisors give 192 by 96, which is the 128 by 64 button times 1.5
  // (1920 / 1280), still two to one.
  EXPECT_FLOAT_EQ(1920 / Guitexscale::ydashval, 192);
  EXPECT_FLOAT_EQ(1920 / Guitexscale::zval, 96);
}

TEST(ScreenFitting, AGraphicThatIgnoresTouchesTakesNone) {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& o = engine.create("Shade");
  auto& graphic = o.add<eng::ui::Widget>();
  // Set by hand so that the false read after the frame can only come from the added component.
  graphic.raycastTarget = true;
  o.add<GraphicIgnoreRaycast>();
  engine.frame();
  EXPECT_FALSE(graphic.raycastTarget);
  EXPECT_FALSE(GraphicIgnoreRaycast::IsRaycastLocationValid({10, 10}, nullptr));
}

}  // namespace
