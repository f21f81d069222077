// The editor's gizmo and camera under a finger: picking, moving and turning a piece, deleting it,
// dropping the gizmo on empty space, and panning, gliding and pinching the view.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/editor/editor_camera.h"
#include "game/editor/inventory_list.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/level/scene_3d_hud.h"
#include "game/names/object_names.h"

namespace {

struct GizmoTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Camera* camera = nullptr;
  RTController* gizmo = nullptr;
  RTCameraController* pan = nullptr;
  int nextFinger = 1;

  GizmoTest() {
    MainView::allobjs.clear();
    MainView::nowinTestMode = false;
    MainView::closeBtnBox = {{0.93f * 1280, 0.5f * 720}, {0.07f * 1280, 0.07f * 1280}};
    RTController::InventortList.clear();
    RTController::selectedObject = RTController::highLightedObject = nullptr;
    InventoryList::isOpen = false;
    Editortarget::ispaused = false;
    engine.registerTemplate("OBJECTS/Long1", [](eng::Object& root) {
      root.addChild("Mesh").add<eng::BoxCollider3D>().size = {4, 1, 2};
    });
    eng::Object& view = engine.create("Camera");
    view.setPosition({0, 0, -20});
    camera = &view.add<eng::Camera>();
    pan = &view.add<RTCameraController>();
    pan->XMaxLimt = 100;
    eng::Object& rig = engine.create("RTControllers");
    gizmo = &rig.add<RTController>();
    gizmo->cameraUsing = camera;
    // The turning ring lies out to the side of the gizmo, nearer the camera than any piece.
    eng::Object& ring = rig.addChild("RotatingPlane");
    ring.setLocalPosition({0, 3, -1});
    ring.add<eng::BoxCollider3D>().size = {1, 1, 0.1f};
    engine.frame();
  }
  eng::Object& place(eng::vec3 at) {
    eng::Object& piece = engine.instantiate("OBJECTS/Long1", at, eng::quat(1, 0, 0, 0));
    piece.setName("Long1");
    MainView::allobjs.emplace_back(&piece);
    RTController::InventortList.emplace_back(&piece);
    engine.frame();
    return piece;
  }
  /// The screen point of a world point, from the top left as fingers are fed.
  eng::vec2 screenOf(eng::vec3 world) const {
    const eng::vec3 s = *camera->worldToScreen(world);
    return {s.x, 720 - s.y};
  }
  void drag(eng::vec2 from, eng::vec2 to, int steps = 10) {
    const int id = nextFinger++;
    engine.input().fingerDown(id, from);
    engine.frame();
    for (int i = 1; i <= steps; ++i) {
      engine.input().fingerMove(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      engine.frame();
    }
    engine.input().fingerUp(id);
    engine.frame();
  }
};

TEST_F(GizmoTest, APressOnAPieceSelectsItAndDragsItOnThePlaneWithNoJump) {
  eng::Object& piece = place({0, 0, 0});
  // Gripped off its centre, it keeps the grip.
  const eng::vec2 from = screenOf({1, 0.2f, 0}), to = screenOf({6, 2.2f, 0});
  const int id = nextFinger++;
  engine.input().fingerDown(id, from);
  engine.frame();
  EXPECT_EQ(RTController::selectedObject.get(), &piece);
  EXPECT_NEAR(piece.position().x, 0, 1e-3) << "no jump at the press";
  engine.input().fingerMove(id, to);
  engine.frame();
  engine.input().fingerUp(id);
  engine.frame();
  EXPECT_NEAR(piece.position().x, 5, 1e-2);
  EXPECT_NEAR(piece.position().y, 2, 1e-2);
  EXPECT_EQ(piece.position().z, 0);
  EXPECT_FALSE(gizmo->isTranslating);
}

TEST_F(GizmoTest, TurningTheRingTurnsThePieceByThePointersTurnAboutTheGizmo) {
  eng::Object& piece = place({0, 0, 0});
  drag(screenOf({0, 0, 0}), screenOf({0, 0, 0}), 1);  // selects it; the gizmo stands on it
  const eng::vec3 centre = *camera->worldToScreen(gizmo->object().position());
  const eng::vec2 ring = screenOf(gizmo->object().position() + eng::vec3(0, 3, -1));
  // From straight above the gizmo (90 degrees) round to its left (180).
  const float r = glm::distance(eng::vec2(ring.x, 720 - ring.y), eng::vec2(centre));
  drag(ring, {centre.x - r, 720 - centre.y});
  EXPECT_NEAR(eng::eulerAngles(piece.rotation()).z, 90, 0.5f);
}

TEST_F(GizmoTest, APressInTheDeleteAreaDeletesTheSelectedPieceOnly) {
  eng::Object& kept = place({-6, 0, 0});
  const eng::Ref<eng::Object> doomed(&place({0, 0, 0}));
  drag(screenOf({0, 0, 0}), screenOf({0, 0, 0}), 1);
  ASSERT_EQ(RTController::selectedObject.get(), doomed.get());
  // Right of the drawn box, still inside the wider area that counts.
  drag({0.99f * 1280, 0.6f * 720}, {0.99f * 1280, 0.6f * 720}, 1);
  engine.frame();
  EXPECT_FALSE(doomed);
  ASSERT_EQ(MainView::allobjs.size(), 1u);
  EXPECT_EQ(MainView::allobjs[0].get(), &kept);
  EXPECT_EQ(RTController::InventortList.size(), 2u) << "a deleted piece stays as a dead entry";
}

TEST_F(GizmoTest, EmptySpaceDropsTheGizmoAndTwoFingersMoveNothing) {
  eng::Object& piece = place({0, 0, 0});
  drag(screenOf({0, 0, 0}), screenOf({0, 0, 0}), 1);
  EXPECT_TRUE(RTController::ControllerOnScreen);
  drag(screenOf({30, 10, 0}), screenOf({30, 10, 0}), 1);
  EXPECT_FALSE(RTController::ControllerOnScreen);
  EXPECT_EQ(gizmo->object().position().x, RTController::kHidden.x);
  EXPECT_TRUE(pan->cameraSliderOn);
  // The scenery's ground is empty space too: a swipe on it pans.
  drag(screenOf({0, 0, 0}), screenOf({0, 0, 0}), 1);
  eng::Object& ground = engine.create("Ground 1");
  ground.tag = std::string(names::kTagGround);
  ground.setPosition({10, -4, 0});  // clear of the delete box at the right edge
  ground.add<eng::BoxCollider3D>().size = {20, 2, 3};
  engine.frame();
  const float x = camera->object().position().x;
  drag(screenOf({10, -3, 0}), screenOf({10, -3, 0}) + eng::vec2(-100, 0), 5);
  EXPECT_FALSE(RTController::ControllerOnScreen);
  EXPECT_GT(camera->object().position().x, x + 2);

  const eng::Ref<eng::Object> held(&piece);
  engine.input().fingerDown(50, screenOf({0, 0, 0}));
  engine.input().fingerDown(51, {100, 100});
  engine.frame();
  engine.input().fingerMove(50, screenOf({5, 5, 0}));
  engine.frame();
  ASSERT_TRUE(held);
  EXPECT_NEAR(piece.position().x, 0, 1e-3);
}

TEST_F(GizmoTest, ASwipePansAgainstTheFingerAndGlidesOnAfterIt) {
  const float x0 = camera->object().position().x;
  drag({700, 400}, {600, 400}, 5);  // 100 pixels left, the last frame 20 of them
  const float after = camera->object().position().x;
  EXPECT_NEAR(after - x0, 3 + 0.6f, 1e-3) << "three units with the finger, then the first glide";
  engine.frame();
  EXPECT_NEAR(camera->object().position().x - after, 0.54f, 1e-3);

  // The left tenth of the screen never pans.
  const float held = camera->object().position().x;
  for (int i = 0; i < 100; ++i) engine.frame();  // the glide dies out
  const float still = camera->object().position().x;
  drag({50, 400}, {20, 400}, 5);
  EXPECT_NEAR(camera->object().position().x, still, 1e-3);
  EXPECT_GT(still, held);
}

TEST_F(GizmoTest, AFingerOnAButtonOfTheHudNeitherPicksDropsNorPans) {
  eng::Object& piece = place({0, 0, 0});
  drag({700, 400}, {600, 400}, 5);  // a swipe first, whose last move must not come back
  for (int i = 0; i < 100; ++i) engine.frame();
  drag(screenOf({0, 0, 0}), screenOf({0, 0, 0}), 1);
  ASSERT_EQ(RTController::selectedObject.get(), &piece);
  const float x = camera->object().position().x;
  eng::Object& hud = engine.create("HUD");
  hud.add<eng::ui::Canvas>();
  // One button over the piece, one over empty space.
  for (const eng::vec3 under : {eng::vec3(0, 0, 0), eng::vec3(8, 6, 0)}) {
    auto& button = hud.addChild("Button").add<eng::ui::Button>();
    button.size = {120, 120};
    const eng::vec2 at = screenOf(under);
    button.object().setLocalPosition({at.x - 640, 360 - at.y, 0});
    engine.frame();
    drag(at, at + eng::vec2(-60, 0), 6);
    EXPECT_EQ(RTController::selectedObject.get(), &piece);
    EXPECT_TRUE(RTController::ControllerOnScreen);
    EXPECT_NEAR(piece.position().x, 0, 1e-4);
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_NEAR(camera->object().position().x, x, 1e-4) << "no pan and no glide";
  }
}

TEST_F(GizmoTest, APinchApartNarrowsTheViewDownToItsLimit) {
  auto& pinch = camera->object().add<PinchZoom>();
  pinch._camera = camera;
  camera->fieldOfView = 60;
  engine.input().fingerDown(60, {540, 360});
  engine.input().fingerDown(61, {740, 360});
  engine.frame();
  engine.input().fingerMove(60, {490, 360});
  engine.input().fingerMove(61, {790, 360});
  engine.frame();
  EXPECT_EQ(camera->fieldOfView, 45);
}

}  // namespace
