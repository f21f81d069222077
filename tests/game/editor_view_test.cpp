// The editor's view: its opening, its zoom, the delete box of a selected piece, and test rides
// that leave the level as it was placed.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "game/classic/classic_menu.h"
#include "game/editor/inventory_list.h"
#include "game/editor/level_parser.h"
#include "game/editor/main_camera.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/user_level_items.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/level/scene_3d_hud.h"
#include "game/progress/store_manager.h"
#include "game/ride/follow_camera.h"
#include "game/services/plugin_manager.h"

namespace {

// Runs a small LevelEditor scene frame by frame and checks how its MainView opens, zooms, marks a
// selected piece, starts and ends test rides, and pauses. For each test the fixture builds an
// engine, resets the shared state, registers templates and the scene, then loads it; compose lays
// out the markers, camera and buttons and wires them into the view. Tests add pieces through
// place, which enters them in the static lists of MainView and RTController, and let game time
// pass through seconds. Most of them first wait four seconds, so that the opening move is over
// before they act.
struct EditorViewTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  MainView* view = nullptr;
  LevelParser* parser = nullptr;
  eng::Object* testButton = nullptr;
  eng::Object* editButton = nullptr;

  // These statics outlive the engine of a single test, so a flag, a save point or a list entry
  // left by one test would reach the next. The scene and its templates have to be registered
  // before loadScene asks for them by name.
  EditorViewTest() {
    MainView::allobjs.clear();
    MainView::selctedoneobj = false;
    RTController::InventortList.clear();
    RTController::selectedObject = nullptr;
    Inventory::IsTestingModeEnabled = false;
    prevCreated::lvledit = false;
    prevCreated::overwriteLevelName.clear();
    Menu::lvldistance = 1;
    Menu::skyboxnumber = 0;
    GameController::isLevelCompleted = false;
    GameController::savepoint = GameController::kNoSavepoint;
    engine.registerTemplate("OBJECTS/Long1", [](eng::Object&) {});
    engine.registerTemplate("OBJECTS/FallingTrack", [](eng::Object&) {});
    engine.registerTemplate("Test bike", [](eng::Object&) {});
    engine.registerScene("LevelEditor", [this](eng::Engine& e) { compose(e); });
    parser = &engine.create("LevelParser").add<LevelParser>();
    engine.loadScene("LevelEditor");
    engine.frame();
    engine.frame();
  }

  // Playerpos is where the ride test later expects its bike, at (2, 1.5). The name given to
  // originalBikeRef has to match a template registered in the constructor. The view's references
  // are filled in directly after it is added, before another frame runs.
  void compose(eng::Engine& e) {
    e.create("Startpoint").setPosition({2, 1, 0});
    e.create("Playerpos").setPosition({2, 1.5f, 0});
    e.create("Finishingpoint").setPosition({250, 0, 0});
    eng::Object& camera = e.create("Camera");
    camera.setPosition({0, 0, -30});
    auto& cam = camera.add<eng::Camera>();
    camera.add<MainCamera>();
    camera.add<SmoothFollowCs>();
    view = &camera.add<MainView>();
    view->camref = &cam;
    view->originalBikeRef = "Test bike";
    testButton = &e.create("TestBtn");
    editButton = &e.create("EditBtn");
    view->testSceneBtn = testButton;
    view->editSceneBtn = editButton;
    view->startPointBtn = &e.create("StartBtn");
    view->endPointBtn = &e.create("EndBtn");
  }
  // Turns seconds into whole frames at 60 a second; the added half makes the cast round to the
  // nearest, so 1.2 s becomes 72.5 and is cut to 72 frames.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  // The turn is in degrees about z. The piece is named without the "OBJECTS/" prefix, and it is
  // this bare name that the ride test looks for on the pieces made again after a ride.
  eng::Object& place(const char* name, eng::vec3 at, float turn = 0) {
    eng::Object& piece = engine.instantiate(std::string("OBJECTS/") + name, at, eng::euler(0, 0, turn));
    piece.setName(name);
    MainView::allobjs.emplace_back(&piece);
    RTController::InventortList.emplace_back(&piece);
    return piece;
  }
};

// The glide to the end point starts at about 1.2 s, in the middle of the opening move. By about
// 3.7 s the opening must have finished by its own course: the pause lifted and the test button
// shown, whatever was pressed or selected in between.
TEST_F(EditorViewTest, TheTestButtonShowsWhenTheOpeningMoveEndsEvenAfterAPointButtonOrAPiece) {
  EXPECT_TRUE(Editortarget::ispaused);
  seconds(1.2f);
  EXPECT_FALSE(testButton->activeSelf()) << "held back during the opening move";
  view->gotoEndPoint();  // its glide's end must not cancel the opening's
  RTController::selectedObject = &place("Long1", {10, 0, 0});  // made and selected meanwhile
  seconds(2.5f);
  EXPECT_FALSE(Editortarget::ispaused);
  EXPECT_FALSE(view->makeCameMove);
  EXPECT_TRUE(testButton->activeSelf());
  EXPECT_FALSE(editButton->activeSelf());
  EXPECT_FALSE(view->isEnd);
}

// A step changes the field of view by 0.2. From 60 there is room, so two steps in give 59.8 and
// 59.6. From the limit of 50 the first step gives 49.8 and the second puts it back to 50; zooming
// out from 70 mirrors this with 70.2 and 70.
TEST_F(EditorViewTest, ZoomStepsKeepTheFieldOfViewWithinItsLimits) {
  seconds(4);
  eng::Camera& camera = *view->camref;
  const struct {
    float from;
    bool in;
    float once, twice;
  } cases[] = {{50, true, 49.8f, 50}, {70, false, 70.2f, 70}, {60, true, 59.8f, 59.6f}};
  for (const auto& c : cases) {
    camera.fieldOfView = c.from;
    for (float expected : {c.once, c.twice}) {
      // Both flags are set afresh before each step, so the second step does not depend on what the
      // first left in them.
      view->canZoomIn = c.in;
      view->canZoomOut = !c.in;
      c.in ? view->ZoomIn() : view->ZoomOut();
      EXPECT_NEAR(camera.fieldOfView, expected, 1e-4) << c.from;
    }
  }
}

TEST_F(EditorViewTest, ASelectedPieceHasItsDeleteBoxAndCreatesNoPiece) {
  seconds(4);
  RTController::selectedObject = &place("Long1", {10, 0, 0});
  engine.frame();
  const eng::vec2 screen = engine.logicalSize();
  // The box starts at 0.93 of the width and is 0.07 of the width across, so it ends at the right
  // edge. Its height is taken from the width too, which keeps it square: on a screen 1000 wide it
  // starts at 930 and measures 70 by 70.
  EXPECT_EQ(MainView::closeBtnBox,
            (eng::ScreenRect{{0.93f * screen.x, 0.5f * screen.y}, {0.07f * screen.x, 0.07f * screen.x}}));
  EXPECT_TRUE(MainView::selctedoneobj);
  // Selecting a piece raises this flag although no ride has begun, and one frame without a
  // selection lowers it again.
  EXPECT_TRUE(Inventory::IsTestingModeEnabled);
  RTController::selectedObject = nullptr;
  engine.frame();
  EXPECT_FALSE(MainView::selctedoneobj);
  EXPECT_FALSE(Inventory::IsTestingModeEnabled);
}

// The text saved as the ride starts is the yardstick. A save in the middle of the ride and another
// after the return must both equal it, although in between one piece is destroyed and another
// moved.
TEST_F(EditorViewTest, ATestRideLeavesTheLevelAsPlacedAndTheNextRideStartsAfresh) {
  seconds(4);
  eng::Object& blown = place("Long1", {10, 0, 0});
  eng::Object& falling = place("FallingTrack", {30, -9, 0}, 15);
  int rides = 0, edits = 0;
  // Counts into locals of the test through pointers, so it must not be called once the test body
  // has ended.
  struct Counter : eng::Behaviour {
    int* rides;
    int* edits;
    void ride() { ++*rides; }
    void edit() { ++*edits; }
  };
  auto& counter = engine.create("Counter").add<Counter>();
  counter.rides = &rides;
  counter.edits = &edits;
  MainView::IsTestingModeEvent.subscribe(counter, &Counter::ride);
  MainView::IsEditorModeEvent.subscribe(counter, &Counter::edit);

  falling.tag = blown.tag = "Inventory";
  eng::Object& crash = engine.create("Crash");
  view->gotoTestScene();
  engine.frame();
  ASSERT_TRUE(view->originalBike);
  EXPECT_EQ(view->originalBike->position(), eng::vec3(2, 1.5f, 0));
  EXPECT_FALSE(view->dummyBike->activeSelf()) << "the bike stands where the start marker did";
  // The two pieces stand at y 0 and y -9, and the zone goes 30 below the lower one, to -39.
  EXPECT_EQ(crash.position().y, -9 - 30.0f) << "the crash zone lies below the lowest piece";
  EXPECT_TRUE(MainView::nowinTestMode);
  EXPECT_EQ(rides, 1);
  // The fixture cleared this name, so a value here shows that starting the ride saved the level;
  // the name is also the preferences key of the saved text.
  const std::string id = prevCreated::overwriteLevelName;
  ASSERT_FALSE(id.empty()) << "the level was saved as the ride began";
  const std::string placedText = engine.prefs().getString(id);

  // The ride drops a piece, a crash slows time, the level completes, a save point is passed; a
  // pause saves the level meanwhile.
  falling.setPosition({30, -40, 0});
  engine.destroy(blown);
  engine.frame();
  engine.time().setTimeScale(0.3f);
  GameController::isLevelCompleted = true;
  GameController::savepoint = {50, 2, 0};
  // At this moment one piece is gone and the other lies at y -40, so a save of the live scene
  // would differ from placedText.
  parser->saveToServer(1);
  EXPECT_EQ(engine.prefs().getString(id), placedText);

  // Holds a reference of its own, which turns false when the bike is destroyed, whatever the view
  // does with originalBike.
  const eng::Ref<eng::Object> bike = view->originalBike;
  view->gotoEditScene();
  engine.frame();
  EXPECT_FALSE(bike) << "the test bike is gone";
  EXPECT_TRUE(view->dummyBike->activeSelf());
  EXPECT_FALSE(MainView::nowinTestMode);
  EXPECT_EQ(edits, 1);
  // The list must come back with the same length and order, as the checks below find the pieces by
  // index.
  ASSERT_EQ(MainView::allobjs.size(), 2u);
  ASSERT_TRUE(MainView::allobjs[0]) << "a piece that the ride destroyed is made again";
  EXPECT_EQ(MainView::allobjs[0]->name(), "Long1");
  EXPECT_FLOAT_EQ(MainView::allobjs[0]->position().x, 10);
  const eng::Object& back = *MainView::allobjs[1];
  EXPECT_EQ(back.name(), "FallingTrack");
  EXPECT_FLOAT_EQ(back.position().y, -9);
  EXPECT_NEAR(eng::eulerAngles(back.rotation()).z, 15, 1e-3);
  EXPECT_FALSE(GameController::isLevelCompleted);
  EXPECT_EQ(GameController::savepoint, GameController::kNoSavepoint);
  EXPECT_EQ(engine.time().timeScale(), 1);
  parser->saveToServer(1);
  EXPECT_EQ(engine.prefs().getString(id), placedText);
  // The events are static and outlast this engine, so the counter leaves them while it and the
  // locals it counts into still exist.
  MainView::IsTestingModeEvent.unsubscribe(counter, &Counter::ride);
  MainView::IsEditorModeEvent.unsubscribe(counter, &Counter::edit);
}

TEST_F(EditorViewTest, FinishingATestRideEarnsNothingOfTheCampaignAndItsRetryEdits) {
  seconds(4);
  eng::Object& canvas = engine.create("Pages");
  canvas.add<eng::ui::Canvas>();
  auto& hub = engine.create("GameController").add<GameController>();
  eng::Object& pageObject = canvas.addChild("LevelCompletePage");
  auto& complete = pageObject.add<LevelComplte_Tarnwick>();
  // The page starts hidden, so finding it active later proves that the finish opened it.
  pageObject.setActive(false);
  hub.lvlCompleteScriptRef = &complete;
  engine.frame();
  const int coins = StoreManager::GetCoins();
  view->gotoTestScene();
  GameController::NotifyLevelComplete({100, 2, 0});
  seconds(3);
  ASSERT_TRUE(pageObject.activeSelf()) << "the finish shows its page";
  // None of these keys has been written before the ride, so the mere presence of one would mean
  // that the finish recorded campaign progress.
  for (const char* key : {"totalScore_TW", "levelsUnlocked_TW", "QzLevelData1", "LevelStarsData1"})
    EXPECT_FALSE(engine.prefs().hasKey(key)) << key;
  EXPECT_EQ(StoreManager::GetCoins(), coins);
  complete.RetryLevelEditor();
  EXPECT_FALSE(MainView::nowinTestMode) << "its retry goes back to editing";
  EXPECT_FALSE(pageObject.activeSelf());
}

TEST_F(EditorViewTest, TheBackKeyPausesTheEditorAndOnItsPausePageResumes) {
  PluginManager::hub();  // the back key is read by the services
  auto& hud = engine.create("Leveltarget").add<Editortarget>();
  hud.PauseObject = &engine.create("PausePage");
  hud.PauseObject->setActive(false);
  // The opening move holds ispaused true; waiting it out lets the first press start from an
  // unpaused editor.
  seconds(4);
  // Press and release both come before the same frame, so one call stands for one tap of the key.
  auto escape = [this] {
    engine.input().keyDown(eng::Key::Escape);
    engine.input().keyUp(eng::Key::Escape);
    engine.frame();
  };
  escape();
  EXPECT_TRUE(hud.PauseObject->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0);
  escape();
  EXPECT_FALSE(hud.PauseObject->activeSelf());
  EXPECT_FALSE(Editortarget::ispaused);
  EXPECT_EQ(engine.time().timeScale(), 1);
}

}  // namespace
