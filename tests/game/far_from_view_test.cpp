// The parts of set pieces that run alone, rested out of the camera's view: each comes back where
// a twin that ran all along stands.
#include "game/track/far_from_view.h"

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/names/object_names.h"
#include "game/track/sine_movers.h"
#include "game/track/spinners.h"

namespace {

using eng::vec3;

// Checks that track parts under a FarFromView stop while the camera is elsewhere and, once seen
// again, stand where they would have been had they kept moving. The fixture holds one engine and a
// tagged main camera; look jumps the camera along the track and frames lets time pass. The test
// builds each kind of mover twice, one under the resting track and one running free, and compares
// the two poses after the camera arrives.
struct FarFromViewTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& camera = engine.create("Camera");

  FarFromViewTest() {
    camera.tag = std::string(names::kTagMainCamera);
    camera.add<eng::Camera>();
    look(0);
  }
  void look(float x) { camera.setPosition({x, 2, -20}, eng::Move::Jump); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
};

// The name labels the objects and the failure messages; add puts the mover on an object and sets
// it up, and is called for both twins so that they start alike.
struct Kind {
  const char* name;
  std::function<void(eng::Object&)> add;
};

TEST_F(FarFromViewTest, APartOutOfViewRestsAndComesBackWhereOneThatRanStands) {
  ASSERT_TRUE(camera.get<eng::Camera>()->worldToScreen({0, 0, 0})) << "the camera looks at the track";
  const std::vector<Kind> kinds{
      {"a tyre", [](eng::Object& o) { o.add<RotateTyre>().forward = true; }},
      {"a wheel turning at a speed",
       [](eng::Object& o) {
         auto& r = o.add<Rotate>();
         r._myAxis = Rotate::z;
         r.speed = 37;
       }},
      {"a turn about three axes at once",
       [](eng::Object& o) {
         auto& r = o.add<objectRotation>();
         r.X_axsis = 0.7f;
         r.Y_axsis = 1.1f;
         r.Z_axsis = 1.9f;
       }},
      {"a pendulum",
       [](eng::Object& o) {
         auto& p = o.add<Pend>();
         p.Angles = {0, 0, 1};
         p.speed = 1.7f;
       }},
      {"a sliding platform",
       [](eng::Object& o) {
         auto& m = o.add<pingPongMove>();
         m.endPos = {3, 1, 0};
       }},
      {"a tilting board",
       [](eng::Object& o) {
         auto& t = o.add<pingpongrot>();
         t.endPos = {0, 0, 25};
       }},
  };
  eng::Object& track = engine.create("Track");
  std::vector<std::pair<eng::Object*, eng::Object*>> pairs;  // rested, and its twin that runs
  for (size_t i = 0; i < kinds.size(); ++i) {
    // The kinds stand 5 apart from x 500 to 525, far outside the view of a camera at x 0 and
    // around the later look at 510.
    const vec3 at{500 + 5 * static_cast<float>(i), 1, 0};
    eng::Object& far = track.addChild(kinds[i].name);
    // The twin is created outside the track, so FarFromView, which sits on the track, does not
    // rest it.
    eng::Object& twin = engine.create(std::string("twin of ") + kinds[i].name);
    for (eng::Object* o : {&far, &twin}) {
      o->setPosition(at, eng::Move::Jump);
      kinds[i].add(*o);
    }
    pairs.emplace_back(&far, &twin);
  }
  // Added after the children have their movers, so that the whole set piece is there when it
  // starts.
  track.add<FarFromView>();
  frames(2);
  std::vector<eng::Pose> rested;
  for (auto [far, twin] : pairs) rested.push_back(far->world());
  frames(200);
  for (size_t i = 0; i < pairs.size(); ++i) {
    // Compared exactly, since a resting part must not move at all in the 200 frames.
    EXPECT_EQ(pairs[i].first->world().position, rested[i].position) << kinds[i].name << " rests";
    EXPECT_EQ(pairs[i].first->world().rotation, rested[i].rotation) << kinds[i].name << " rests";
  }
  look(510);
  frames(1);
  for (size_t i = 0; i < pairs.size(); ++i) {
    const eng::Pose a = pairs[i].first->world(), b = pairs[i].second->world();
    EXPECT_NEAR(glm::distance(a.position, b.position), 0, 1e-4f) << kinds[i].name;
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1, not its sign.
    EXPECT_NEAR(std::abs(glm::dot(a.rotation, b.rotation)), 1, 1e-5f) << kinds[i].name;
  }
}

}  // namespace
