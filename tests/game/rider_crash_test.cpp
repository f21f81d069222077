// The crash: what a rider contact, the water, a bomb and a wipe-out each do, and when.
#include "game/ride/rider_crash.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/sound/sound_manager.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

// Each test gets a fresh count of the level's fail events, so a test can tell one report from
// several and from none.
struct RiderCrash : RideWorld {
  int fails = 0;
  struct Counter : eng::Behaviour {
    int* count = nullptr;
    void onEnable() override { GameController::levelFailEvent.subscribe(*this, &Counter::failed); }
    void onDisable() override { GameController::levelFailEvent.unsubscribe(*this, &Counter::failed); }
    void failed() { ++*count; }
  };
  // The pointer is set right after the component is added and before any frame runs, so a fail
  // event finds it filled in.
  RiderCrash() { engine.create("FailCounter").add<Counter>().count = &fails; }

  /// A block that the rider's head runs into at about x = 20.
  eng::Object& lowBeam(std::string tag = "Untagged", int layer = 0) {
    eng::Object& b = engine.create("Beam");
    b.tag = std::move(tag);
    b.setLayer(layer);
    // The beam spans y 1.6 to 2.2, which leaves the space below it open.
    b.setPosition({20, 1.9f, 0});
    b.add<eng::BoxCollider2D>().size = {1, 0.6f};
    return b;
  }
  eng::Object& water(float x, int layer = 0) {
    eng::Object& w = engine.create("waterTrigger");
    w.setLayer(layer);
    // Centred at 1.5 with a height of 3, the box reaches from the ground's top at y = 0 up to 3.
    w.setPosition({x, 1.5f, 0});
    auto& box = w.add<eng::BoxCollider2D>();
    box.size = {1, 3};
    box.isTrigger = true;
    return w;
  }
};

TEST_F(RiderCrash, ARiderContactCrashesOnceWithSlowMotionAndOneFailReport) {
  ground();
  camera();
  lowBeam();
  RBike& b = bike();
  press("ForwardInput", 1);
  // The cap of 600 frames ends the wait if no crash comes, and the assertion after it then fails
  // instead of the test hanging.
  int guard = 0;
  while (b.holded == RBike::Riding && ++guard < 600) step();
  ASSERT_EQ(b.holded, RBike::Crashed);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.3f);
  EXPECT_TRUE(Menu_Tarnwick::goingtoFail);
  EXPECT_EQ(SmoothFollowCs::mee->player, SmoothFollowCs::mee->playerhead);
  const double at = engine.time().time();
  while (engine.time().time() - at < 0.25) step();
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
  while (engine.time().time() - at < 0.55) step();
  EXPECT_EQ(fails, 1);
  // The rider then lands in the water too: still one crash, one report.
  b.ConvertBodyTo3D(0.5f);
  while (engine.time().time() - at < 2.3) step();
  // The wait up to 2.3 s leaves time for a second report after the extra call, so a count still at
  // 1 shows that none was added.
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(b.holded, RBike::Released);
}

TEST_F(RiderCrash, ASecondContactAfterTheCrashDoesNothingMore) {
  ground();
  lowBeam();
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(3);
  // Three seconds cover both the ride to the beam and the time after the hit, so the state may
  // already have moved on from Crashed to Released.
  ASSERT_NE(b.holded, RBike::Riding);
  const auto* tester = b.object().find("RiderHead")->get<RCollisionTester>();
  EXPECT_TRUE(tester->collided);
  seconds(1);
  EXPECT_EQ(fails, 1);
}

TEST_F(RiderCrash, AnOpponentNeverCrashesTheRider) {
  ground();
  // Only the tag differs from the beam in the test above, where the same three seconds of throttle
  // end in a crash.
  lowBeam("Opponent");
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(3);
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_EQ(fails, 0);
}

TEST_F(RiderCrash, TheWaterCrashesWithoutSlowMotionUnlessItIsOnTheOpponentsLayer) {
  struct Row {
    int layer;
    bool crashes;
  };
  for (Row row : {Row{0, true}, Row{22, false}}) {
    ground();
    water(15, row.layer);
    RBike& b = bike();
    press("ForwardInput", 1);
    seconds(2.5f);
    EXPECT_EQ(b.holded != RBike::Riding, row.crashes) << "layer " << row.layer;
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    // Both rows share one world, so the finger, the track and the bike must go before the next row
    // builds objects with the same names.
    release(1);
    for (const auto& r :
         std::vector<eng::Object*>{engine.find("Ground"), engine.find("waterTrigger"), &b.object().root()})
      if (r) engine.destroy(*r);
    // These two are removed on their own, in addition to the bike's root.
    if (b.bike3d_col) engine.destroy(*b.bike3d_col);
    if (b.PhChar) engine.destroy(*b.PhChar);
    frames(1);
  }
}

TEST_F(RiderCrash, AWipeOutFreezesTheBikeButKeepsTheRiderOnItAndTheStepRunning) {
  ground();
  RBike& b = bike();
  b.ConvertBodyTo3D(0.2f);
  // The body is frozen while the state stays Riding, so a kinematic body alone does not mean that
  // the rider has been let go.
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_TRUE(b.body->isKinematic());
  seconds(0.3f);
  // The wait of 0.3 s outlasts the 0.2 passed above.
  EXPECT_EQ(fails, 1);
}

TEST_F(RiderCrash, ABombThrowsTheRiderUpAndBackFromRest) {
  ground();
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(2);
  const float x = b.Hipp->position().x;
  b.Exploid();
  seconds(0.3f);
  EXPECT_GT(b.Hipp->position().y, 1.8f);
  // A rider still moving forward at more than about 3.3 units a second would break this bound,
  // since 1.0 / 0.3 is 3.3.
  EXPECT_LT(b.Hipp->position().x, x + 1.0f);
}

TEST_F(RiderCrash, TheCrashSoundsUnlessTheLevelIsAlreadyCompleted) {
  for (const bool completed : {false, true}) {
    eng::Object& o = engine.create("SoundManager");
    auto& sound = o.add<SoundManager>();
    auto& effects = o.add<eng::AudioSource>();
    sound.SOURCE2 = &effects;
    const auto crash = eng::AudioClip::load("sounds/crash.ogg");
    // The crash clip sits at index 1 behind an empty entry, so the clip check below also pins the
    // index that the crash plays.
    sound.source2clips = {nullptr, crash};
    ground();
    RBike& b = bike();
    // The flag is set only after the bike has settled, so the two passes differ just in what the
    // crash itself sees.
    GameController::isLevelCompleted = completed;
    b.ConvertBodyTo3D(0.5f);
    EXPECT_EQ(effects.isPlaying(), !completed);
    EXPECT_EQ(effects.clip == crash, !completed);
    // The flag is static and outlives the objects destroyed below, so it is put back by hand.
    GameController::isLevelCompleted = false;
    for (eng::Object* r : {&o, engine.find("Ground"), &b.object().root()}) engine.destroy(*r);
    frames(1);
  }
}

}  // namespace
