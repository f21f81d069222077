// The falling snow's emitter: over the view, ahead of a moving camera, and giving more flakes the
// faster the camera goes.
#include "game/ride/snowfall.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/particle_system.h"
#include "game/names/object_names.h"

namespace {

// Drives the main camera at a steady velocity and compares the snow emitter's position and rate
// with the values expected from Snowfall's own fields. travel() moves the camera before each
// frame, so the component can take its speed from the change in position. The lead is the velocity
// times the flakes' mean life times the lead field.
struct SnowfallTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& camera = engine.create("Main Camera");
  eng::Object& snow = engine.create("Snowfall");
  Snowfall* fall = nullptr;
  eng::ParticleSystem* flakes = nullptr;

  SnowfallTest() {
    camera.tag = std::string(names::kTagMainCamera);
    camera.setPosition({10, 3, -11});
    eng::ParticleSystem::Settings s;
    s.lifetime = {4, 6};
    flakes = &snow.add<eng::ParticleSystem>(s);
    fall = &snow.add<Snowfall>();
  }
  /// The camera moving at `velocity` units/s for `seconds`, a frame at a time.
  void travel(eng::vec3 velocity, float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 3 s is 180 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      camera.setPosition(camera.position() + velocity / 60.0f);
      engine.frame();
    }
  }
  // The flakes live 5 s on average.
  eng::vec3 expectedLead(eng::vec3 velocity) const { return velocity * 5.0f * fall->lead; }
};

TEST_F(SnowfallTest, TheFlakesAreBornOverTheViewAsFarAheadAsTheCameraGoesAndMoreOfThemTheFasterItGoes) {
  // The three runs share one camera and emitter, so each starts from the speed before it and 3 s
  // must be enough to settle. The rate counts x and y together: (15, -4) is a speed of about 15.5.
  for (const eng::vec3 velocity : {eng::vec3(0), eng::vec3(6, 0, 0), eng::vec3(15, -4, 0)}) {
    travel(velocity, 3);
    const eng::vec3 lead = expectedLead(velocity);
    const eng::vec3 at = camera.position();
    EXPECT_NEAR(snow.position().x, at.x + lead.x, 0.05f) << velocity.x;
    EXPECT_NEAR(snow.position().y, at.y + fall->rise + lead.y, 0.05f) << velocity.x;
    EXPECT_NEAR(snow.position().z, at.z + fall->depth, 1e-4f) << velocity.x;
    EXPECT_NEAR(flakes->settings.rate,
                fall->flakesStill + fall->flakesPerSpeed * glm::length(eng::vec2(velocity)), 0.05f)
        << velocity.x;
  }
}

TEST_F(SnowfallTest, ACameraThatJumpsLeadsItByNothing) {
  travel({15, 0, 0}, 2);
  EXPECT_GT(snow.position().x, camera.position().x + 10);
  // Read as motion, 120 units in one frame would be 7200 units/s. The emitter must instead drop
  // the lead it had and return to the resting rate.
  camera.setPosition(camera.position() - eng::vec3(120, 0, 0));
  engine.frame();
  EXPECT_NEAR(snow.position().x, camera.position().x, 1e-3f);
  EXPECT_NEAR(flakes->settings.rate, fall->flakesStill, 1e-3f);
}

}  // namespace
