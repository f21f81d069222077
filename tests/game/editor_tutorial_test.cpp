// The editor tutorial: its locked start, the pages that follow each action the editor reports,
// the gizmo's targets, and nothing at all without a tutorial in the scene.
#include "game/editor/editor_tutorial.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/editor/legacy_tutorial.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/user_level_items.h"
#include "game/level/finish_line.h"
#include "game/level/scene_3d_hud.h"
#include "game/localisation/localised_text.h"
#include "game/names/object_names.h"

namespace {

struct TutorialTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  Tutorialhelp* tutorial = nullptr;
  MainView* view = nullptr;
  RTController* gizmo = nullptr;
  eng::Camera* camera = nullptr;
  std::vector<std::shared_ptr<eng::Texture>> pages;

  // Passing false builds the same scene without the tutorial objects and leaves the tutorial
  // pointer null.
  explicit TutorialTest(bool withTutorial = true) {
    // All of these are static, so a test that ran before would otherwise decide where the tutorial
    // starts.
    MainView::allobjs.clear();
    MainView::nowinTestMode = false;
    RTController::InventortList.clear();
    RTController::selectedObject = RTController::highLightedObject = nullptr;
    prevCreated::lvledit = false;
    Tutorialhelp::HelpMode = true;
    Tutorialhelp::Helpcount = 0;
    TutorialCheck::inTutorialMoode = false;
    engine.registerTemplate("OBJECTS/Long1", [](eng::Object& root) {
      root.addChild("Mesh").add<eng::BoxCollider3D>().size = {4, 1, 2};
    });
    // Composed as a scene is, whole before anything is created.
    engine.registerScene("LevelEditor", [this, withTutorial](eng::Engine& e) {
      eng::Object& canvas = e.create("HUD");
      canvas.add<eng::ui::Canvas>();
      if (withTutorial) composeTutorial(canvas);
      // The tutorial moves this object to its own finish position, which the first test checks.
      e.create("LevelComplete_End");
      e.create("Playerpos");
      eng::Object& eye = e.create("Camera");
      eye.setPosition({25, -3, -20});
      camera = &eye.add<eng::Camera>();
      view = &eye.add<MainView>();
      // Set by hand because no level is loaded from storage in this scene.
      view->isloaded = true;
      view->camref = camera;
      view->startPointBtn = &e.create("StartBtn");
      view->endPointBtn = &e.create("EndBtn");
      eng::Object& rig = e.create("RTControllers");
      gizmo = &rig.add<RTController>();
      // Must be set before the gizmo's first frame, as must the other references made here. That
      // is why the whole scene is composed in one go.
      gizmo->cameraUsing = camera;
    });
    engine.loadScene("LevelEditor");
    engine.frame();
    engine.frame();
  }
  void composeTutorial(eng::Object& canvas) {
    eng::Object& t = canvas.addChild("Tutorial");
    tutorial = &t.add<Tutorialhelp>();
    tutorial->HelpHolder = &t.addChild("Holder");
    eng::Object& images = tutorial->HelpHolder->addChild("Pictures");
    images.add<eng::ui::Image>();
    for (int i = 0; i < 7; ++i) pages.push_back(eng::Texture::disc());  // seven pages, told apart by index
    auto& sprite = images.add<TutSprite>();
    // Pictures and texts are matched by index: the second page shows pages[1] together with
    // "tut2". Both lists need the same length.
    sprite.tutImages = pages;
    sprite.tutTexts = {"tut1", "tut2", "tut3", "tut4", "tut5", "tut6", "tut7"};
    eng::Object& caption = images.addChild("Caption");
    auto& words = caption.add<setLanguageText>();
    // The label has to be linked to its text component before the tutorial puts words into it.
    words.txtRef = &caption.add<eng::ui::Text>();
    sprite.caption = &words;
    tutorial->Help_images = &images;
    tutorial->Arrow = &tutorial->HelpHolder->addChild("Arrow");
    tutorial->okBtn = &t.addChild("Ok");
    // Hidden until the bike has crossed the finish line, which the last step of the long test
    // checks.
    tutorial->okBtn->setActive(false);
    // Goes over the addresses of the three members, so each one is given a button of its own.
    for (auto* slot : {&tutorial->Endpointbtn, &tutorial->Testlevelbtn, &tutorial->Inventorybtn}) {
      eng::Object& b = t.addChild("Button");
      b.add<eng::ui::Button>();
      *slot = &b;
    }
    // The order counts: the first child is the piece button left live at the start, and the other
    // two are there to be locked.
    eng::Object& list = t.addChild("Pieces");
    for (const char* name : {"InventoryObj", "InventoryObj0", "InventoryObj1"})
      list.addChild(name).add<eng::ui::Button>();
    tutorial->Objlistpar = &list;
  }
  // Adding 0.5 rounds to the nearest frame before the cut to a whole number: 0.6 s is 36 frames
  // and 1.1 s is 66.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  // Looks at the button component, not at the object's active state: a locked button stays
  // visible.
  bool enabled(const eng::Ref<eng::Object>& o) { return o->get<eng::ui::Button>()->enabled(); }
};

TEST_F(TutorialTest, ItStartsOnPageOneWithOnlyTheFirstPieceButtonLive) {
  seconds(1.1f);
  EXPECT_TRUE(tutorial->HelpHolder->activeSelf());
  // Local to the holder, so the arrow keeps its place on the page wherever the holder sits.
  EXPECT_EQ(tutorial->Arrow->local().position, eng::vec3(-579, 72, 0));
  EXPECT_NEAR(eng::eulerAngles(tutorial->Arrow->local().rotation).z, 180, 1e-3);
  EXPECT_FALSE(enabled(tutorial->Endpointbtn));
  EXPECT_FALSE(enabled(tutorial->Testlevelbtn));
  const auto& buttons = tutorial->Objlistpar->children();
  EXPECT_TRUE(buttons[0]->get<eng::ui::Button>()->enabled());
  EXPECT_FALSE(buttons[1]->get<eng::ui::Button>()->enabled());
  EXPECT_FALSE(buttons[2]->get<eng::ui::Button>()->enabled());
  EXPECT_EQ(engine.find("LevelComplete_End")->position(), Tutorialhelp::kFinish);
}

TEST_F(TutorialTest, TurnedThenPlacedThePieceUnlocksTheEndAndEachLaterActionShowsItsPage) {
  seconds(4);               // past the opening
  Tutorialhelp::advance();  // a sub-type chosen
  Tutorialhelp::advance();  // the first piece made
  // An action hides the old page at once. The next one appears only after a delay, so the tests
  // wait 0.6 s before reading a page.
  EXPECT_FALSE(tutorial->HelpHolder->activeSelf());
  seconds(0.6f);
  EXPECT_TRUE(tutorial->HelpHolder->activeSelf());
  EXPECT_EQ(tutorial->Help_images->local().position, eng::vec3(-401, 119, 0));
  // Compared by pointer. The seven pages look alike but are separate textures.
  EXPECT_EQ(tutorial->Help_images->get<eng::ui::Image>()->texture, pages[1]);
  EXPECT_EQ(tutorial->Help_images->find("Caption")->get<setLanguageText>()->txtAttribute, "tut2")
      << "the words follow the picture";

  // The gizmo reports the turn, then the target reached at the release.
  gizmo->Rotlock = RTController::kLocked;
  gizmo->Poslock = RTController::kLocked;
  // The count for a piece that is turned but not yet placed. With both locks on, the next frame
  // moves it to 4 and frees the end point button.
  Tutorialhelp::Helpcount = 3;
  engine.frame();
  EXPECT_EQ(Tutorialhelp::Helpcount, 4);
  EXPECT_TRUE(enabled(tutorial->Endpointbtn));
  EXPECT_FALSE(gizmo->enabled()) << "the gizmo rests once the piece is in place";
  seconds(0.6f);
  // The page number trails the action count: Helpcount is already 4 while the page shown after the
  // delay is number 3.
  EXPECT_EQ(Tutorialhelp::HelpNum, 3);

  view->gotoEndPoint();
  EXPECT_EQ(Tutorialhelp::Helpcount, 5);
  // Lets the page for this action come up before the next action is reported.
  seconds(0.6f);
  view->gotoStartPoint();
  EXPECT_EQ(Tutorialhelp::Helpcount, 6);
  EXPECT_TRUE(enabled(tutorial->Testlevelbtn));
  seconds(0.6f);
  EXPECT_EQ(tutorial->Help_images->local().position, eng::vec3(0, 0, 0));
  view->gotoTestScene();
  EXPECT_EQ(Tutorialhelp::Helpcount, 7);
  EXPECT_FALSE(tutorial->HelpHolder->activeSelf());
  // The bike's body drops through the tutorial's finish line.
  eng::Object& line = engine.create("Finish");
  line.setPosition(Tutorialhelp::kFinish);
  auto& gate = line.add<eng::BoxCollider2D>();
  // The gate reaches 4 units up and down from the finish. The body starts 6 above with a radius of
  // 0.3, so it begins clear of the gate and has to fall into it.
  gate.size = {1, 8};
  // As a trigger it reports the body without stopping it.
  gate.isTrigger = true;
  line.add<LevelFinishTrigger>().isEditor = true;
  // The object carries the bike body's name so that the finish line takes it for the bike.
  eng::Object& body = engine.create(std::string(names::kBikeBody));
  body.setPosition(Tutorialhelp::kFinish + eng::vec3(0, 6, 0));
  body.add<eng::Rigidbody2D>();
  body.add<eng::CircleCollider2D>().radius = 0.3f;
  // Covers both the fall and the delay before the last page.
  seconds(2);
  EXPECT_EQ(Tutorialhelp::HelpNum, 7);
  EXPECT_TRUE(tutorial->okBtn->activeSelf());
}

// The view and the gizmo are the same as above. tutorial stays null here and must not be used.
struct NoTutorialTest : TutorialTest {
  NoTutorialTest() : TutorialTest(false) {}
};

// HelpMode is still true from the fixture, so it is the absence of a tutorial object that must
// keep the count at 0.
TEST_F(NoTutorialTest, WithoutATutorialTheReportsChangeNothing) {
  seconds(4);
  Tutorialhelp::advance();
  view->gotoEndPoint();
  view->gotoStartPoint();
  EXPECT_EQ(Tutorialhelp::Helpcount, 0);
  gizmo->Rotlock = gizmo->Poslock = RTController::kLocked;
  engine.frame();
  // The gizmo rests once both locks are on, with or without a tutorial to report to.
  EXPECT_FALSE(gizmo->enabled());
  EXPECT_EQ(Tutorialhelp::Helpcount, 0);
}

TEST_F(TutorialTest, TheOlderTutorialZoomsOutTwiceAsFastCloseIn) {
  seconds(4);
  TutorialCheck::inTutorialMoode = true;
  // This is the older tutorial's own counter, separate from Tutorialhelp::Helpcount.
  TutorialCheck::HelpCount = 10;
  // Near the pieces, where the faster zoom applies: one call widens the view from 60 to 60.4
  // degrees.
  view->object().setPosition({0, 0, -16});
  camera->fieldOfView = 60;
  view->canZoomOut = true;
  view->ZoomOut();
  EXPECT_NEAR(camera->fieldOfView, 60.4f, 1e-4);
  TutorialCheck::HelpCount = 8;  // before its zoom step, no zoom at all
  view->ZoomOut();
  EXPECT_NEAR(camera->fieldOfView, 60.4f, 1e-4);
  // Static, so it is switched off again before other tests run.
  TutorialCheck::inTutorialMoode = false;
}

}  // namespace

namespace {

struct PartStripTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  TestInventory* strip = nullptr;
  PartStripTest() {
    TutorialCheck::inTutorialMoode = false;
    // The strip scrolls by moving this object, and x() reads its position.
    engine.create("InventoryDisplay");
    strip = &engine.create("Strip").add<TestInventory>();
    engine.frame();
  }
  float x() { return engine.find("InventoryDisplay")->position().x; }
};

TEST_F(PartStripTest, AStillPressNamesThePartUnderItOnceAndTheStripStaysInItsBounds) {
  ASSERT_EQ(strip->Items.size(), 20u);
  // The third picture's middle, on the strip's row near the screen's foot.
  const float side = 1280 * TestInventory::kItemShare;
  // The pictures stand side by side from the left edge, each one side wide, so the middle of the
  // third is at 2.5 sides.
  const eng::vec2 onCurve{2.5f * side, 720 - 0.8f * 720 - side / 2};
  engine.input().fingerDown(1, onCurve);
  for (int i = 0; i < 10; ++i) engine.frame();
  EXPECT_EQ(strip->lastClicked, "Curve90");
  // The finger is still down and has not moved. If the press were reported repeatedly, the name
  // would come back within these frames.
  strip->lastClicked.clear();
  for (int i = 0; i < 10; ++i) engine.frame();
  EXPECT_EQ(strip->lastClicked, "") << "once a press";
  engine.input().fingerUp(1);
  engine.frame();

  // A fling to the right stops at 0; one far to the left at -2.
  for (float to : {1200.0f, 0.0f}) {
    // Each fling starts at the opposite side: 100 to 1200 for the right, 1200 to 0 for the left.
    const float from = to > 600 ? 100 : 1200;
    engine.input().fingerDown(2, {from, 100});
    engine.frame();
    // Four equal steps, 275 pixels each to the right and 300 each to the left, fast enough to
    // leave the strip gliding after the release.
    for (int i = 1; i <= 4; ++i) {
      engine.input().fingerMove(2, {from + (to - from) * static_cast<float>(i) / 4, 100});
      engine.frame();
    }
    engine.input().fingerUp(2);
    // Two seconds of frames for the glide to end, so the bounds are checked on the strip at rest.
    for (int i = 0; i < 120; ++i) engine.frame();
    EXPECT_GE(x(), TestInventory::kLeftmost);
    EXPECT_LE(x(), TestInventory::kRightmost);
  }

  // The older tutorial holds it still, but at its strip step.
  TutorialCheck::inTutorialMoode = true;
  // Not the step at which the strip may move, so a drag of 300 pixels must leave its position
  // exactly as it was.
  TutorialCheck::HelpCount = 3;
  const float held = x();
  engine.input().fingerDown(3, {600, 100});
  engine.frame();
  engine.input().fingerMove(3, {300, 100});
  engine.frame();
  EXPECT_EQ(x(), held);
  engine.input().fingerUp(3);
  engine.frame();
  TutorialCheck::inTutorialMoode = false;
}

}  // namespace
