// The rider's own 3D contacts on the campaign bike: knock-offs, ladders that carry him, and the
// return to the bike while the level is played.
#include "game/track/rider_contacts.h"

#include <map>

#include "engine/physics3d/physics3d.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

/// A ladder of the test: carries the rider when told to.
struct Ladder : eng::Behaviour, RiderCarrier {
  bool carries = true;
  bool carriesRider() const override { return carries; }
};

/// Counts the level's fails as the hub hears them.
struct FailCount : eng::Behaviour {
  int fails = 0;
  void failed() { ++fails; }
  void onEnable() override { GameController::levelFailEvent.subscribe(*this, &FailCount::failed); }
  void onDisable() override { GameController::levelFailEvent.unsubscribe(*this, &FailCount::failed); }
};

constexpr float kWaitHeight = 60;   // pieces wait high above the ride, out of reach
constexpr float kWaitSpacing = 20;  // and apart from each other

struct RiderContacts : RideWorld {
  eng::Object* rider = nullptr;
  eng::Object* bikeObject = nullptr;
  GameController* hub = nullptr;
  std::map<const eng::Object*, eng::vec3> waitsAt;

  /// The real bike with a rider holder and its trigger below it, as the bike's templates set it.
  void rideOut() {
    ground();
    hub = &engine.create("GameController").add<GameController>();
    bike();
    bikeObject = &RBike::obj->object();
    rider = &bikeObject->addChild("RiderHolder");
    rider->setLocalPosition({0, 1, 0}, eng::Move::Jump);
    eng::Object& trigger = rider->addChild("RiderTrigger");
    trigger.add<eng::SphereCollider3D>().isTrigger = true;
    trigger.add<CheckCollider>();
    frames(2);
  }
  /// A piece of track waiting out of reach, in a place of its own, until touch() brings it.
  eng::Object& piece(const char* name, const char* tag) {
    eng::Object& p = engine.create(name);
    p.tag = tag;
    const eng::vec3 at{kWaitSpacing * static_cast<float>(waitsAt.size() + 1), kWaitHeight, 0};
    waitsAt[&p] = at;
    p.setPosition(at, eng::Move::Jump);
    p.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.kinematic = true});
    p.add<eng::BoxCollider3D>().size = eng::vec3(1);
    return p;
  }
  eng::Object& ladder(bool carries) {
    eng::Object& l = piece("Ladder", "Lader");
    l.add<Ladder>().carries = carries;
    return l;
  }
  /// The piece travels onto the rider for a few steps and back to its place.
  void touch(eng::Object& p) {
    p.setPosition(rider->find("RiderTrigger")->position());
    frames(3);
    p.setPosition(waitsAt.at(&p));
    frames(3);
  }
};

TEST_F(RiderContacts, ALadderCarriesTheRiderOnlyWhenItSaysSoAndAnyOtherTouchReturnsHim) {
  rideOut();
  struct Case {
    const char* what;
    const char* name;
    const char* tag;
    int carries;  // -1: no ladder component
    bool carried;
  };
  const Case cases[] = {
      {"a carrying ladder", "Ladder", "Lader", 1, true},
      {"a ladder that does not carry", "Ladder", "Lader", 0, false},
      {"a plain trigger", "Sign", "Untagged", -1, false},
      {"a piece named like a ladder but untagged", "Lader", "Untagged", 1, false},
  };
  eng::Object& carrier = ladder(true);
  for (const Case& c : cases) {
    touch(carrier);
    ASSERT_EQ(rider->parent(), &carrier) << c.what;
    eng::Object& p = piece(c.name, c.tag);
    if (c.carries >= 0) p.add<Ladder>().carries = c.carries == 1;
    touch(p);
    EXPECT_EQ(rider->parent(), c.carried ? &p : bikeObject) << c.what;
    EXPECT_FALSE(Menu_Tarnwick::goingtoFail) << c.what;
    // The change of holder keeps his place in the world; the next case seats him again.
    rider->setLocalPosition({0, 1, 0}, eng::Move::Jump);
  }
}

TEST_F(RiderContacts, AKnockOffCrashesTheBikeAndReturnsTheRider) {
  rideOut();
  RBike& b = *RBike::obj.get();
  eng::Object& carrier = ladder(true);
  touch(carrier);
  ASSERT_EQ(rider->parent(), &carrier);
  auto& count = engine.create("FailCount").add<FailCount>();
  eng::Object& beam = piece("Beam", "Wipeout_Obs");
  touch(beam);
  EXPECT_EQ(rider->parent(), bikeObject);
  EXPECT_TRUE(Menu_Tarnwick::goingtoFail);
  EXPECT_TRUE(b.body->isKinematic());
  EXPECT_EQ(b.holded, RBike::Crashed) << "the rider is let go, not left seated on a frozen bike";
  seconds(0.3f);
  EXPECT_EQ(count.fails, 1) << "the level fails 0.2 s after the knock-off";
  Menu_Tarnwick::goingtoFail = false;
}

TEST_F(RiderContacts, OnceTheLevelIsOverTheRiderStaysWhereHeIs) {
  rideOut();
  struct Case {
    const char* what;
    bool completed;
    const char* status;
  };
  const Case cases[] = {{"completed", true, "Ingame"}, {"failed", false, "Levelfail"}};
  for (const Case& c : cases) {
    GameController::isLevelCompleted = false;
    hub->Gamestatus = "Ingame";
    eng::Object& carrier = ladder(true);
    touch(carrier);
    ASSERT_EQ(rider->parent(), &carrier) << c.what;
    GameController::isLevelCompleted = c.completed;
    hub->Gamestatus = c.status;
    eng::Object& sign = piece("Sign", "Untagged");
    touch(sign);
    EXPECT_EQ(rider->parent(), &carrier) << c.what;
    // A ladder still takes him along: carrying asks nothing of the level.
    eng::Object& next = ladder(true);
    touch(next);
    EXPECT_EQ(rider->parent(), &next) << c.what;
  }
  GameController::isLevelCompleted = false;
}

TEST(RiderContactsAlone, AKnockOffWithoutACampaignBikeInPlayOnlyReturnsTheRider) {
  eng::Engine engine{{.faultsAreFatal = true}};
  RBike::obj.reset();
  eng::Object& bike = engine.create("EditorBike");
  eng::Object& rider = bike.addChild("Rider");
  eng::Object& trigger = rider.addChild("RiderTrigger");
  trigger.add<eng::SphereCollider3D>().isTrigger = true;
  trigger.add<CheckCollider>();
  eng::Object& carrier = engine.create("Ladder");
  carrier.tag = "Lader";
  carrier.setPosition({0, 40, 0}, eng::Move::Jump);
  carrier.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.kinematic = true});
  carrier.add<eng::BoxCollider3D>();
  carrier.add<Ladder>();
  eng::Object& beam = engine.create("Beam");
  beam.tag = "Wipeout_Obs";
  beam.setPosition({0, 80, 0}, eng::Move::Jump);
  beam.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.kinematic = true});
  beam.add<eng::BoxCollider3D>();
  engine.frame();
  carrier.setPosition({0, 0, 0});
  for (int i = 0; i < 3; ++i) engine.frame();
  ASSERT_EQ(rider.parent(), &carrier);
  carrier.setPosition({0, 40, 0});
  for (int i = 0; i < 3; ++i) engine.frame();
  beam.setPosition(trigger.position());
  for (int i = 0; i < 3; ++i) engine.frame();
  EXPECT_EQ(rider.parent(), &bike);
}

}  // namespace
