// A small world to ride in: flat ground, the campaign bike, its camera and the level hub, with the
// ride buttons pressed through their own camera as a finger would.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/level/levels_manager.h"
#include "game/menus/menu_tarnwick.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/follow_camera.h"

namespace ridetest {

struct RideWorld : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object* bikeSet = nullptr;

  RideWorld() {
    GameController::savepoint = GameController::kNoSavepoint;
    GameController::isLevelCompleted = false;
    BikeUpgrade::IsGamePaused = false;
    Menu_Tarnwick::goingtoFail = false;
    LevelsManager::levelToLoad = 0;
    content::registerGame(engine);
  }
  ~RideWorld() override { engine.time().setTimeScale(1); }

  /// Flat ground with its top at y = 0 from x = -100 to 400.
  eng::Object& ground() {
    eng::Object& g = engine.create("Ground");
    auto& chain = g.add<eng::ChainCollider2D>();
    chain.points = {{400, 0}, {-100, 0}, {-100, -20}, {400, -20}};
    chain.material.friction = 1;
    return g;
  }
  eng::Object& camera() {
    eng::Object& c = engine.create("Main Camera");
    c.add<eng::Camera>().cullingMask = ~(1u << 5);
    auto& follow = c.add<SmoothFollowCs>();
    follow.distance = 4;
    return c;
  }
  /// The bike standing on the ground at x, settled.
  RBike& bike(float x = 0) {
    eng::Object& holder = engine.create("BikeParent");
    bikeSet = &engine.instantiate("CampaignBike1", &holder);
    bikeSet->setPosition({x, 0.4f, 0}, eng::Move::Jump);
    frames(2);
    return *RBike::obj.get();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  /// The steps that one frame runs at the present time scale, settled: one at full speed.
  void step() { engine.frame(); }

  /// A finger on a button (or on a point of the screen) until released.
  void press(std::string_view button, int finger) {
    eng::Object* o = engine.find(button);
    ASSERT_NE(o, nullptr) << button;
    eng::vec2 at;
    ASSERT_TRUE(engine.input().locate(*o, at)) << button;
    engine.input().fingerDown(finger, {at.x, engine.logicalSize().y - at.y});
  }
  void touchAt(eng::vec2 topLeft, int finger) { engine.input().fingerDown(finger, topLeft); }
  void release(int finger) { engine.input().fingerUp(finger); }
};

}  // namespace ridetest
