// The relay triggers: which entries fire them, what they send, and how they re-arm.
#include "game/track/relay_triggers.h"

#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

struct RelayTriggers : RideWorld {
  // The target of a relay. The relay knows it only by the message name "Startnow", and the count
  // shows how often that message arrived.
  struct Mover : eng::Behaviour {
    int started = 0;
    void Startnow() { ++started; }
    static inline const eng::Messages<Mover> messages{{"Startnow", &Mover::Startnow}};
  };
  eng::Object& relay(float x, eng::Object& refobj) {
    eng::Object& v = engine.create("Relay");
    v.setPosition({x, 1, 0});
    auto& box = v.add<eng::BoxCollider2D>();
    // Narrow and tall: from y = -0.5 to 2.5 around the centre at y = 1, so a bike on the ground
    // can't pass under or over it.
    box.size = {0.3f, 3};
    box.isTrigger = true;
    v.add<Checktriggeraction>().Refobj = &refobj;
    return v;
  }
};

TEST_F(RelayTriggers, OnlyTheFrontWheelFiresARelayAndOnlyOnceUntilReset) {
  ground();
  eng::Object& piece = engine.create("Piece");
  auto& mover = piece.add<Mover>();
  eng::Object& child = piece.addChild("Handle");  // Startnow goes upwards from here to the piece
  eng::Object& r = relay(8, child);
  bike();
  press("ForwardInput", 1);
  seconds(2);  // front wheel, rear wheel and body all passed
  EXPECT_EQ(mover.started, 1);
  // Sent by name, in the way that other objects would re-arm a relay.
  r.sendMessage("Reset");
  EXPECT_FALSE(r.get<Checktriggeraction>()->Isaction);
  engine.input().keyDown(eng::Key::RightControl);  // the shortcut fires every armed relay
  frames(1);
  engine.input().keyUp(eng::Key::RightControl);
  frames(1);
  // The bike has already passed, so this second start comes from the key. It also proves the
  // reset, since a relay that wasn't armed would have left the count at 1.
  EXPECT_EQ(mover.started, 2);
}

TEST_F(RelayTriggers, ARollerIsReleasedByTheFirstColliderOfAnyKind) {
  ground();
  eng::Object& roller = engine.create("Roller");
  roller.setPosition({0, 5, 0});
  auto& body = roller.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
  roller.add<eng::CircleCollider2D>();
  eng::Object& v = engine.create("RollerTrigger");
  v.setPosition({10, 1, 0});
  v.add<eng::BoxCollider2D>().isTrigger = true;
  auto& trigger = v.add<Color_Obj_Trigger>();
  trigger.Refobj = &roller;
  trigger.isRoller = true;
  frames(2);
  // The body was made as an ordinary one. The trigger has made it kinematic, which holds the
  // roller in the air until something enters.
  EXPECT_TRUE(body.isKinematic());
  // A falling crate, not the bike, reaches the trigger first.
  eng::Object& crate = engine.create("Crate");
  crate.setPosition({10, 4, 0});
  crate.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
  crate.add<eng::BoxCollider2D>().size = {0.4f, 0.4f};
  seconds(1);
  EXPECT_FALSE(body.isKinematic());
  // Releasing a roller doesn't set this flag, so it can't be used to tell whether the roller has
  // gone.
  EXPECT_FALSE(trigger.isTriggered);
}

TEST_F(RelayTriggers, ThePendulumGateStaysOpenOnceAWheelOfThe3DBikeTouchesIt) {
  // The flag is static. It is cleared here so that an earlier test can't open the gate, and again
  // at the end for the tests that follow.
  pendulumTrigger::canMovePend = false;
  eng::Object& gate = engine.create("Gate");
  gate.add<eng::BoxCollider3D>().size = {2, 0.5f, 2};
  gate.add<pendulumTrigger>();
  // The name matters: it marks this ball as a wheel of the 3D bike.
  eng::Object& wheel = engine.create("front wheel");
  wheel.setPosition({0, 2, 0});
  wheel.add<eng::Rigidbody3D>();
  wheel.add<eng::SphereCollider3D>().radius = 0.4f;
  engine.physics3d().setGravity({0, -14, 0});
  seconds(1);
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  // Destroying the wheel ends its contact with the gate. The flag must stay set, since the gate
  // opens for good and not just while it is touched.
  engine.destroy(wheel);
  seconds(0.5f);
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  pendulumTrigger::canMovePend = false;
}

}  // namespace
