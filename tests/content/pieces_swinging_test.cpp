// The swinging family's set pieces with the real campaign bike: the see-saw tips and lets it
// down, the ping-pong platform carries it, the timed pieces crash some arrivals and not others,
// none of the moving pieces passes through it or throws it, and every one of them stands still
// while the game is paused.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/looks/world_look.h"
#include "content/track/piece_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "game/track/sine_movers.h"
#include "game/track/spinners.h"
#include "game/track/tween_loopers.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

struct SwingingPieces : RideWorld {
  /// The piece of `command` standing on the line at x, with its defaults and the numbers given.
  eng::Object& place(const char* command, float x, const std::map<std::string, float>& given = {}) {
    const content::PieceSpec* spec = content::findPiece(command);
    if (!spec) throw std::logic_error(std::string("no piece ") + command);
    content::PieceArgs args = content::defaultArgs(*spec);
    for (const auto& [key, value] : given) args.set(key, value);
    eng::Object& root = content::placePiece(engine.create("Track"), *spec, args, content::worldLook(1));
    root.setLocalPosition({x, 0, 0}, eng::Move::Jump);
    return root;
  }
  /// The bike set standing with its wheels on a surface `height` above the line at x.
  RBike& bikeOn(float x, float height) {
    eng::Object& holder = engine.create("BikeParent");
    bikeSet = &engine.instantiate("CampaignBike1", &holder);
    bikeSet->setPosition({x, height + 0.4f, 0}, eng::Move::Jump);
    frames(2);
    return *RBike::obj.get();
  }
  float angleOf(const eng::Object& o) { return std::remainder(eng::eulerAngles(o.rotation()).z, 360.0f); }
};

void eachObject(eng::Object& o, const std::function<void(eng::Object&)>& f) {
  f(o);
  for (const auto& child : o.children()) eachObject(*child, f);
}

std::vector<eng::Collider2D*> solids(eng::Object& piece) {
  std::vector<eng::Collider2D*> out;
  eachObject(piece, [&](eng::Object& o) {
    for (const auto& c : o.components())
      if (auto* collider = dynamic_cast<eng::Collider2D*>(c.get()); collider && !collider->isTrigger)
        out.push_back(collider);
  });
  return out;
}

std::vector<eng::Pose> poses(eng::Object& piece) {
  std::vector<eng::Pose> out;
  eachObject(piece, [&](eng::Object& o) { out.push_back(o.world()); });
  return out;
}

bool samePoses(const std::vector<eng::Pose>& a, const std::vector<eng::Pose>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (glm::distance(a[i].position, b[i].position) > 1e-5f ||
        glm::distance(glm::vec4(a[i].rotation.x, a[i].rotation.y, a[i].rotation.z, a[i].rotation.w),
                      glm::vec4(b[i].rotation.x, b[i].rotation.y, b[i].rotation.z, b[i].rotation.w)) > 1e-5f)
      return false;
  return true;
}

const char* const kMovingPieces[] = {"seesaw",  "rocker", "pendulum", "spinner", "pingpong",
                                     "rollers", "ram",    "jars",     "lifter",  "boom"};

TEST_F(SwingingPieces, EachPieceWiresTheMoverOfItsBehaviourToTheBodyOfItsMovingPart) {
  struct Case {
    const char* command;
    const char* part;  // the object whose pose the mover sets, carrying a 2D body
    std::function<bool(eng::Object& part, eng::Object& root)> wired;
  } cases[] = {
      {"seesaw", "Plank",
       [](eng::Object& plank, eng::Object& root) {
         auto* hinge = root.findInSubtree("Pivot")->get<eng::HingeJoint2D>();
         return hinge && hinge->connectedBody.get() == plank.get<eng::Rigidbody2D>() && hinge->useLimits &&
                hinge->lowerAngle < -10 && hinge->upperAngle == 0 &&
                plank.get<eng::Rigidbody2D>()->type() == eng::BodyType::Dynamic;
       }},
      {"rocker", "Plank",
       [](eng::Object& plank, eng::Object&) {
         auto* rock = plank.get<pingpongrot>();
         return rock && rock->startPos.z > 3 && rock->endPos.z == -rock->startPos.z;
       }},
      {"pendulum", "Swing",
       [](eng::Object& swing, eng::Object&) {
         auto* pend = swing.get<Pend>();
         return pend && pend->Angles == eng::vec3(0, 0, 1) && pend->angle == 45 && !pend->pendTrigger;
       }},
      {"spinner", "Rotor", [](eng::Object& rotor, eng::Object&) { return rotor.get<Rotate>() != nullptr; }},
      {"pingpong", "Platform",
       [](eng::Object& platform, eng::Object&) {
         auto* slide = platform.get<pingPongMove>();
         return slide && slide->endPos == eng::vec3(4, 0, 0) && !slide->isTriggerControled;
       }},
      {"rollers", "Roller",
       [](eng::Object& roller, eng::Object&) { return roller.get<RotateTyre>()->backward; }},
      {"ram", "Head",
       [](eng::Object& head, eng::Object& root) {
         auto* punch = root.findInSubtree("Punch")->get<punchobj>();
         return punch && punch->punchobjnew.get() == &head && punch->Door1 && punch->Door2 &&
                punch->Door1->findInSubtree("Flap")->get<eng::Rigidbody2D>();
       }},
      {"jars", "Jar",
       [](eng::Object& jar, eng::Object&) {
         auto* swing = jar.get<RopeJarAnimScript>();
         return swing && swing->axis == "z" && !swing->ismoveto;
       }},
      {"lifter", "Lift",
       [](eng::Object& lift, eng::Object&) {
         auto* legs = lift.get<movingObjects>();
         return legs && legs->yValue1 == 2 && legs->yValue2 == 0;
       }},
      {"boom", "Arm",
       [](eng::Object& arm, eng::Object&) {
         auto* rock = arm.get<AnimObject>();
         return rock && rock->_animationType == AnimObject::rotation && rock->direction == AnimObject::z &&
                rock->Value < 0;
       }},
  };
  float x = 0;
  for (const Case& c : cases) {
    eng::Object& root = place(c.command, x);
    x += 40;
    eng::Object* part = root.findInSubtree(c.part);
    ASSERT_NE(part, nullptr) << c.command;
    EXPECT_TRUE(c.wired(*part, root)) << c.command;
    frames(2);
    // Every collider of the moving part moves with its body, not on a still one of its own.
    auto* body = part->get<eng::Rigidbody2D>();
    ASSERT_NE(body, nullptr) << c.command;
    int own = 0;
    for (eng::Collider2D* collider : solids(*part)) {
      EXPECT_EQ(collider->attachedBody(), body) << c.command << " " << collider->object().name();
      ++own;
    }
    EXPECT_GT(own, 0) << c.command;
  }
}

TEST_F(SwingingPieces, TheSeesawTipsAsTheBikeRidesPastItsPivotAndLetsItDownTheFarSide) {
  ground();
  eng::Object& seesaw = place("seesaw", 3);
  eng::Object& plank = *seesaw.findInSubtree("Plank");
  RBike& b = bike(0);
  frames(30);
  const float waiting = angleOf(plank);
  EXPECT_GT(waiting, 10) << "it waits with its near end down";
  // A rider who takes it slowly: throttle in bursts, below a walking pace.
  constexpr float kGentle = 3;  // units/s
  float lowest = waiting;
  bool throttle = false;
  for (int i = 0; i < 20 * 60 && b.body->position().x < 20; ++i) {
    const bool want = b.body->velocity().x < kGentle;
    if (want && !throttle) press("ForwardInput", 1);
    if (!want && throttle) release(1);
    throttle = want;
    step();
    lowest = std::min(lowest, angleOf(plank));
  }
  if (throttle) release(1);
  frames(60);
  EXPECT_NEAR(lowest, -waiting, 1.5f) << "tipped down to the far side";
  EXPECT_NEAR(angleOf(plank), -waiting, 1.5f) << "and stays there once the bike is off";
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_GT(b.body->position().x, 15);
  EXPECT_NEAR(b.frontwheel->position().y, 0.4f, 0.1f) << "back on the ground past it";
  EXPECT_NE(seesaw.findInSubtree("Voice")->get<eng::AudioSource>(), nullptr) << "it creaked as it tipped";
}

TEST_F(SwingingPieces, ARisingPingpongPlatformCarriesABikeStandingOnItUpAndDown) {
  ground();
  // At the start of the clock the platform stands midway: put its middle under the bike.
  eng::Object& piece = place("pingpong", -4 - 1, {{"travel", 2}, {"rise", 1.5f}});
  eng::Object& platform = *piece.findInSubtree("Platform");
  frames(2);
  RBike& b = bikeOn(platform.position().x, platform.position().y + 0.35f);
  frames(30);
  float worst = 0, low = 1e9f, high = -1e9f;
  const float lift = b.body->position().y - platform.position().y;
  for (int i = 0; i < 8 * 60; ++i) {
    step();
    worst = std::max(worst, std::abs(b.body->position().y - platform.position().y - lift));
    low = std::min(low, platform.position().y);
    high = std::max(high, platform.position().y);
    EXPECT_LT(std::abs(b.body->position().x - platform.position().x), 3) << "on its top at frame " << i;
  }
  EXPECT_GT(high - low, 1.4f) << "the platform rose and fell";
  EXPECT_LT(worst, 0.15f) << "and the bike went with it";
  EXPECT_EQ(b.holded, RBike::Riding);
}

// Each moving piece, with the bike standing where its moving part passes, and with the bike
// arriving at the speed cap: no moving collider ever holds a wheel's or the frame's centre, and
// the bike is never thrown faster than it rides or high above the piece.
struct SafetyCase {
  const char* command;
  float restX, restY;  // units from the piece's start, and above the line, where the bike stands
  float length;        // units of the piece along the line
};
const SafetyCase kSafetyCases[] = {
    {"seesaw", 4.8f, 1.5f, 10}, {"rocker", 4.8f, 1.1f, 10}, {"pendulum", 4.2f, 0, 9}, {"spinner", 2.9f, 0, 6},
    {"pingpong", 4, 0.45f, 12}, {"rollers", 3, 0.65f, 6},   {"ram", 1.5f, 0, 3},      {"jars", 3.2f, 0, 9},
    {"lifter", 3, 0.45f, 6},    {"boom", 4, 0, 6},
};

struct SwingingSafety : SwingingPieces, ::testing::WithParamInterface<std::tuple<SafetyCase, bool>> {};

TEST_P(SwingingSafety, NoMovingPiecePassesThroughTheBikeOrThrowsIt) {
  const auto [c, atCap] = GetParam();
  constexpr float kThrown = RBike::kSpeedCap + 4;  // units/s: faster than the bike can ride
  constexpr float kHigh = 6;                       // units above the line
  constexpr float kAt = 100;                       // where the piece starts
  ground();
  eng::Object& piece = place(c.command, kAt);
  frames(2);
  RBike& b = atCap ? bike(kAt - 45) : bikeOn(kAt + c.restX, c.restY);
  if (atCap) press("ForwardInput", 1);
  const auto colliders = solids(piece);
  float fastest = 0, highest = 0;
  std::string through;
  for (int i = 0; i < 6 * 60 && b.body->position().x < kAt + c.length + 5; ++i) {
    step();
    for (eng::Rigidbody2D* part : {b.body.get(), b.frontwheel.get(), b.backwheel.get()})
      for (eng::Collider2D* collider : colliders)
        if (through.empty() && collider->overlapsPoint(part->position()))
          through =
              part->object().name() + " in " + collider->object().name() + " at frame " + std::to_string(i);
    fastest = std::max(fastest, glm::length(b.body->velocity()));
    highest = std::max(highest, b.body->position().y);
  }
  EXPECT_EQ(through, "");
  EXPECT_LT(fastest, kThrown);
  EXPECT_LT(highest, kHigh);
}

INSTANTIATE_TEST_SUITE_P(AtRestAndAtTheCap, SwingingSafety,
                         ::testing::Combine(::testing::ValuesIn(kSafetyCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).command) +
                                  (std::get<1>(info.param) ? "AtTheCap" : "AtRest");
                         });

// The pieces that must be timed: over one cycle of each, a bike arriving at the cap at some
// moments meets the moving part and crashes by its own sensors, and at others rides on through.
TEST(SwingingTiming, EachTimedPieceCrashesSomeArrivalsAndLetsOthersThrough) {
  struct Case {
    const char* command;
    std::map<std::string, float> given;
    float cycle;  // s of game time in one cycle of its moving part
  } cases[] = {
      {"pendulum", {}, 2 * 3.14159f / 1.5f},
      {"spinner", {{"height", 4}}, 120.0f / 45},  // three blades at 45 degrees a second
      {"ram", {}, 2 * 1.2f},
      {"jars", {{"count", 1}}, 2 * 1.6f},
      {"boom", {}, 2 * 1.4f},
  };
  constexpr int kArrivals = 8;
  for (const Case& c : cases) {
    int crashed = 0;
    for (int k = 0; k < kArrivals; ++k) {
      struct Ride : SwingingPieces {
        void TestBody() override {}
      } ride;
      ride.ground();
      ride.place(c.command, 100, c.given);
      RBike& b = ride.bike(70);
      ride.seconds(c.cycle * static_cast<float>(k) / kArrivals);
      ride.press("ForwardInput", 1);
      for (int i = 0; i < 5 * 60 && b.holded == RBike::Riding && b.body->position().x < 112; ++i) ride.step();
      if (b.holded != RBike::Riding) ++crashed;
    }
    EXPECT_GT(crashed, 0) << c.command << " never met the rider";
    EXPECT_LT(crashed, kArrivals) << c.command << " let no rider through";
  }
}

TEST_F(SwingingPieces, PausingTheGameFreezesEveryMovingPieceAndResumingMovesItAgain) {
  std::vector<eng::Object*> placed;
  float x = 0;
  for (const char* command : kMovingPieces) {
    placed.push_back(&place(command, x));
    x += 30;
  }
  seconds(1);
  std::vector<std::vector<eng::Pose>> before;
  for (eng::Object* p : placed) before.push_back(poses(*p));
  engine.time().setTimeScale(0);
  frames(90);
  for (std::size_t i = 0; i < placed.size(); ++i)
    EXPECT_TRUE(samePoses(before[i], poses(*placed[i]))) << kMovingPieces[i] << " moved while paused";
  engine.time().setTimeScale(1);
  seconds(1);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (std::string(kMovingPieces[i]) == "seesaw") continue;  // it moves only under the bike
    EXPECT_FALSE(samePoses(before[i], poses(*placed[i])))
        << kMovingPieces[i] << " stood still after the pause";
  }
}

}  // namespace
