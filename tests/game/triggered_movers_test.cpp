// The triggered movers: what "Startnow" sets going, how the re-arming ones re-arm their relay, and
// that all of them stand still while the game is paused.
#include "game/track/triggered_movers.h"

#include <algorithm>
#include <string_view>

#include "engine/physics3d/physics3d.h"
#include "engine/tween/tween_path.h"
#include "game/track/relay_triggers.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

// Builds the usual set: a piece, a "Relay" child and a mover beside it under the same piece. A
// test adds the mover, aims the relay at it, runs a frame so that the mover finds the relay, and
// then fires.
struct TriggeredMovers : RideWorld {
  /// A piece with a relay under it that a mover at `at` finds; the relay fires on the shortcut key.
  eng::Object& piece(eng::vec3 at = {0, 0, 0}) {
    eng::Object& p = engine.create("Piece");
    p.setPosition(at, eng::Move::Jump);
    eng::Object& r = p.addChild("Relay");
    r.setPosition({-50, 0, 0}, eng::Move::Jump);  // far from anything that could enter it
    auto& box = r.add<eng::BoxCollider2D>();
    box.isTrigger = true;
    return p;
  }
  // Works only after aimRelay(), which adds the component; before that there is nothing to
  // dereference.
  Checktriggeraction& relayOf(eng::Object& p) { return *p.find("Relay")->get<Checktriggeraction>(); }
  void aimRelay(eng::Object& p, eng::Object& mover) {
    p.find("Relay")->add<Checktriggeraction>().Refobj = &mover;
  }
  /// The relay shortcut: fires every armed relay, as the front wheel would.
  void fireRelays() {
    engine.input().keyDown(eng::Key::RightControl);
    // The key has to be down during a frame for the relays to see it. That frame counts toward the
    // times the tests measure after firing.
    frames(1);
    engine.input().keyUp(eng::Key::RightControl);
  }
  // Frames still run at time scale 0, but no game time passes, so seconds() under a pause shows
  // whether a mover waits.
  void pause() { engine.time().setTimeScale(0); }
  void resume() { engine.time().setTimeScale(1); }
};

struct PushCase {
  const char* name;
  bool started;
  const char* track;
  float startSpeed;       // units/s
  // Both bounds are inclusive. They leave room for the push to overshoot its limit a little and
  // for the solver's small errors.
  float lowest, highest;  // of the speed after one second
};

TEST_F(TriggeredMovers, TheCartIsPushedOnlyWhenStartedOnThePushTrackAndBelowItsLimit) {
  const PushCase cases[] = {
      {"started on the push track", true, "Constant (4)", 0, 3, 5.3f},
      {"not started", false, "Constant (4)", 0, 0, 0.05f},
      {"started on other ground", true, "Ground", 0, 0, 0.05f},
      {"already at its limit", true, "Constant (4)", 5, 4.9f, 5.2f},
  };
  for (const PushCase& c : cases) {
    eng::Engine& e = engine;
    eng::Object& track = e.create(c.track);
    auto& floor = track.add<eng::BoxCollider2D>();
    floor.size = {200, 1};
    // Without friction on the floor and the cart, only the push can change the speed, and a cart
    // that starts at 5 keeps it.
    floor.material.friction = 0;
    // The floor is 1 high and centred at -0.5, so its top is at 0. The cart, 0.5 high and centred
    // at 0.25, starts exactly on it.
    track.setPosition({0, -0.5f, 0}, eng::Move::Jump);
    eng::Object& cart = e.create("Cart");
    cart.setPosition({0, 0.25f, 0}, eng::Move::Jump);
    auto& body = cart.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 2, .angularDrag = 0});
    body.freezeRotation(true);
    auto& box = cart.add<eng::BoxCollider2D>();
    box.size = {1, 0.5f};
    box.material.friction = 0;
    auto& mover = cart.add<Movefwd>();
    // The cart settles on the track before it gets its speed, so the landing doesn't disturb the
    // measurement.
    frames(2);
    body.setVelocity({c.startSpeed, 0});
    if (c.started) cart.sendMessage("Startnow");
    seconds(1);
    const float speed = glm::length(body.velocity());
    EXPECT_GE(speed, c.lowest) << c.name;
    EXPECT_LE(speed, c.highest) << c.name;
    // The message alone sets the flag: on other ground the cart counts as started and still isn't
    // pushed.
    EXPECT_EQ(mover.Isstart, c.started) << c.name;
    // The next case builds its cart and track in the same place, so these have to be gone first.
    e.destroy(cart);
    e.destroy(track);
    frames(1);
  }
}

TEST_F(TriggeredMovers, APointBlockHopsTravelsAndIsSetOffOncePerEntryOfItsList) {
  eng::Object& p = piece({0, 5, 0});  // a raised piece: the hop must still be Heightvalue high
  eng::Object& block = p.addChild("Block");
  block.setPosition({0, 6, 0}, eng::Move::Jump);
  eng::Object& target = engine.create("Target");
  target.setPosition({6, 6, 0}, eng::Move::Jump);
  auto& mover = block.add<Moveinpath>();
  mover.Ismove = true;
  mover.Pointmove = &target;
  mover.Timetofinish = 1;
  // The entries are all zero and the block still goes to Target: in this mode the length of the
  // list matters, not its values.
  mover.Movepos = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  aimRelay(p, block);
  frames(1);
  ASSERT_EQ(mover.Triggerobj.get(), p.find("Relay"));

  for (int setOff = 1; setOff <= 3; ++setOff) {
    // From the second set-off on, the block already stands at the target, so the hop is measured
    // from where it is now.
    const float startY = block.position().y;
    fireRelays();
    float top = startY;
    // Samples the height before each of 20 frames, a third of a second, which covers the top of
    // the hop.
    for (int f = 0; f < 20; ++f, frames(1)) top = std::max(top, block.position().y);
    EXPECT_NEAR(top, startY + mover.Heightvalue, 0.1f) << "set-off " << setOff;
    seconds(1.2f);
    EXPECT_NEAR(glm::distance(block.position(), target.position()), 0, 0.01f) << "set-off " << setOff;
    // Isaction stays true while a relay is fired. With three entries the first two set-offs re-arm
    // it and the third leaves it fired.
    EXPECT_EQ(relayOf(p).Isaction, setOff == 3) << "set-off " << setOff;
  }
  fireRelays();  // the fourth entry finds the relay still fired
  seconds(0.3f);
  EXPECT_NEAR(glm::distance(block.position(), target.position()), 0, 0.01f);
  // Two re-armings take Count from 0 to 2, the last index of three entries, and the refused fourth
  // try doesn't move it.
  EXPECT_EQ(mover.Count, 2);
}

TEST_F(TriggeredMovers, APointBlockReArmsItsRelayOnlyWithTwoEntriesOrMore) {
  for (const size_t entries : {size_t{0}, size_t{1}, size_t{2}}) {
    eng::Object& p = piece();
    eng::Object& block = p.addChild("Block");
    eng::Object& target = p.addChild("Target");
    target.setPosition({2, 0, 0}, eng::Move::Jump);
    auto& mover = block.add<Moveinpath>();
    mover.Ismove = true;
    mover.Pointmove = &target;
    mover.Timetofinish = 0.5f;
    mover.Movepos.resize(entries);
    aimRelay(p, block);
    frames(1);
    fireRelays();
    // Enough for the 0.5 s of travel and for the re-arming after it.
    seconds(1);
    EXPECT_EQ(relayOf(p).Isaction, entries < 2) << entries << " entries";
    // Takes the relay, the block and the target along, so the next round's key press fires only
    // its own relay.
    engine.destroy(p);
    frames(1);
  }
}

TEST_F(TriggeredMovers, APointBlockWithoutItsPointNeitherMovesNorReArms) {
  eng::Object& p = piece();
  eng::Object& block = p.addChild("Block");
  auto& mover = block.add<Moveinpath>();
  mover.Ismove = true;
  mover.Movepos = {{0, 0, 0}, {0, 0, 0}};
  aimRelay(p, block);
  frames(1);
  fireRelays();
  // Far longer than any set-off in these tests takes, so a late move or re-arming would be caught.
  seconds(4);
  EXPECT_EQ(block.position(), eng::vec3(0, 0, 0));
  EXPECT_TRUE(relayOf(p).Isaction);
  EXPECT_EQ(mover.Count, 0);
}

TEST_F(TriggeredMovers, APathBlockFollowsItsPathOnceAndWaitsWhilePaused) {
  eng::Object& line = engine.create("PathLine");
  // The path is registered under its name on a separate object; the block reaches it only through
  // Pathstring.
  line.add<eng::TweenPath>("Lift7", std::vector<eng::vec3>{{0, 0, 0}, {4, 2, 0}, {8, 0, 0}});
  eng::Object& p = piece();
  eng::Object& block = p.addChild("Block");
  auto& mover = block.add<Moveinpath>();
  mover.Pathstring = "LIFT7";  // names match in any case
  mover.Timetofinish = 2;
  mover.Movepos = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  aimRelay(p, block);
  frames(1);
  fireRelays();
  seconds(0.5f);
  const eng::vec3 midway = block.position();
  EXPECT_GT(midway.x, 0.5f);
  pause();
  seconds(3);
  // Compared exactly: even a small step during the pause would fail.
  EXPECT_EQ(block.position(), midway);
  resume();
  // With the half second before the pause this makes 2.5 s, past the 2 s the path takes.
  seconds(2);
  EXPECT_NEAR(glm::distance(block.position(), eng::vec3(8, 0, 0)), 0, 0.01f);
  EXPECT_TRUE(relayOf(p).Isaction);  // path mode never re-arms
  EXPECT_EQ(mover.Count, 0);
}

struct SlideCase {
  const char* axis;
  eng::vec3 end;  // local position at the end
};

TEST_F(TriggeredMovers, ASlideMovesTheNamedAxisToItsLocalTargetAfterItsDelay) {
  // The value is a target, not a distance: from (0, 1, 0) a slide of "Y" to 3 ends at y 3, not 4.
  // Letters match in either case, and "w" names no axis, so nothing moves.
  const SlideCase cases[] = {{"x", {3, 1, 0}}, {"Y", {0, 3, 0}}, {"z", {0, 1, 3}}, {"w", {0, 1, 0}}};
  for (const SlideCase& c : cases) {
    eng::Object& parent = engine.create("Carrier");
    // The carrier stands away from the origin, so a slide that used world coordinates would end in
    // the wrong place.
    parent.setPosition({10, 10, 0}, eng::Move::Jump);
    eng::Object& o = parent.addChild("Slider");
    o.setLocalPosition({0, 1, 0}, eng::Move::Jump);
    auto& slide = o.add<Simplemove>();
    slide.Axisname = c.axis;
    slide.Valuetomove = 3;
    slide.delayvalue = 0.5f;
    frames(1);
    o.sendMessage("Startnow");
    seconds(0.45f);
    EXPECT_EQ(o.local().position, eng::vec3(0, 1, 0)) << c.axis << " moved during its delay";
    seconds(1.2f);
    EXPECT_NEAR(glm::distance(o.local().position, c.end), 0, 1e-3f) << c.axis;
    engine.destroy(parent);
    frames(1);
  }
}

TEST_F(TriggeredMovers, ATurnReachesItsAngleLinearlyAndSlidesAlongWorldXWhenAsked) {
  eng::Object& o = engine.create("Gate");
  auto& turn = o.add<Rotatobjectto>();
  turn.Anglevalue = 90;
  turn.Timetofinish = 2;
  turn.MoveX = true;
  turn.Xamout = 7;
  frames(1);
  o.sendMessage("Startnow");
  seconds(1);
  EXPECT_NEAR(eng::eulerAngles(o.rotation()).z, 45, 1);  // linear: half way at half time
  EXPECT_NEAR(o.position().x, 7, 0.05f);                 // the slide takes the default second
  pause();
  seconds(2);
  EXPECT_NEAR(eng::eulerAngles(o.rotation()).z, 45, 1);
  resume();
  // 2.1 s of game time in all, just past the 2 s turn; the two paused seconds don't count.
  seconds(1.1f);
  EXPECT_NEAR(eng::eulerAngles(o.rotation()).z, 90, 0.01f);
}

// Plain pointers into the piece's objects, valid only while the piece exists.
struct DropGroup {
  eng::Object* group;
  eng::Rigidbody2D* first;
  eng::Rigidbody2D* nested;  // on a grandchild
  eng::Object* bare;         // a child without a body
};

struct DroppingBlocks : TriggeredMovers {
  DropGroup group(eng::Object& p) {
    eng::Object& g = p.addChild("Blocks");
    auto block = [&](eng::Object& at, eng::vec3 where) {
      at.setPosition(where, eng::Move::Jump);
      auto& body = at.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
      at.add<eng::BoxCollider2D>();
      return &body;
    };
    eng::Rigidbody2D* first = block(g.addChild("Block1"), {0, 5, 0});
    eng::Object& holder = g.addChild("Block2");
    eng::Rigidbody2D* nested = block(holder.addChild("Stone"), {2, 5, 0});
    eng::Object& bare = g.addChild("Decor");
    bare.setPosition({4, 5, 0}, eng::Move::Jump);
    // Added last, when the blocks and their bodies are already there for it to collect.
    g.add<Enablegravity>();
    return {&g, first, nested, &bare};
  }
};

TEST_F(DroppingBlocks, TheBlocksDropHalfASecondAfterStartAndTheBareChildStays) {
  eng::Object& p = piece();
  DropGroup d = group(p);
  aimRelay(p, *d.group);
  frames(1);
  auto& drop = *d.group->get<Enablegravity>();
  // The body on the grandchild is found as well, and the bare child adds no entry.
  EXPECT_EQ(drop.allrigids.size(), 2u);
  EXPECT_EQ(drop.pos, (std::vector<eng::vec3>{{0, 5, 0}, {2, 5, 0}}));
  EXPECT_EQ(drop.Triggerobj.get(), p.find("Relay"));
  fireRelays();
  // With the frame spent on firing this is about 0.47 s, just short of the half second; the next
  // 0.1 s passes it.
  seconds(0.45f);
  EXPECT_TRUE(d.first->isKinematic());
  EXPECT_FLOAT_EQ(d.first->object().position().y, 5);
  seconds(0.1f);
  EXPECT_FALSE(d.first->isKinematic());
  EXPECT_FALSE(d.nested->isKinematic());
  seconds(0.5f);
  EXPECT_LT(d.first->object().position().y, 4);
  EXPECT_LT(d.nested->object().position().y, 4);
  EXPECT_EQ(d.bare->position(), eng::vec3(4, 5, 0));
}

TEST_F(DroppingBlocks, ThePausedGameHoldsTheDropAndAResetPutsTheBlocksBackStill) {
  eng::Object& p = piece();
  DropGroup d = group(p);
  aimRelay(p, *d.group);
  frames(1);
  auto& drop = *d.group->get<Enablegravity>();
  fireRelays();
  pause();
  // Four times the drop's delay, so a wait that ran on real time would have ended.
  seconds(2);
  EXPECT_TRUE(d.first->isKinematic());
  resume();
  seconds(1.5f);
  ASSERT_LT(d.first->object().position().y, 3);
  drop.Resetagain();
  // Checked with no frame in between: the reset re-arms the relay at once, which lets the test
  // fire it again below.
  EXPECT_FALSE(relayOf(p).Isaction);
  seconds(1);
  // Back in place and held there, not drifting on with the speed of the fall.
  EXPECT_TRUE(d.first->isKinematic());
  EXPECT_NEAR(glm::distance(d.first->object().position(), eng::vec3(0, 5, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(d.nested->object().position(), eng::vec3(2, 5, 0)), 0, 1e-4f);

  // A reset that comes while the drop still waits cancels it.
  fireRelays();
  seconds(0.2f);
  drop.Resetagain();
  // Well past the moment the cancelled drop was due, so a leftover wait would have released the
  // blocks.
  seconds(1);
  EXPECT_TRUE(d.first->isKinematic());
  EXPECT_NEAR(d.first->object().position().y, 5, 1e-4f);
}

TEST_F(TriggeredMovers, TheFrontWheelSetsOffTheSpringboardWhichIsBackAndReArmedASecondLater) {
  ground();
  eng::Object& p = piece({6, 0, 0});
  eng::Object& relay = *p.find("Relay");
  // Brought from its far place into the bike's way. At 3 high and 0.3 wide, the wheel can't pass
  // over it and enters it at a clear moment.
  relay.setPosition({3, 1, 0}, eng::Move::Jump);
  relay.get<eng::BoxCollider2D>()->size = {0.3f, 3};
  eng::Object& board = p.addChild("Board");
  board.setPosition({6, -0.5f, 0}, eng::Move::Jump);
  auto& boardBody = board.add<eng::Rigidbody2D>();
  board.add<eng::BoxCollider2D>().size = {2, 0.2f};
  auto& spring = board.add<Bounceobj>();
  aimRelay(p, board);
  RBike& bike = this->bike();
  EXPECT_TRUE(boardBody.isKinematic());
  EXPECT_EQ(spring.Triggerobj.get(), &relay);
  const float rideY = bike.object().position().y;
  press("ForwardInput", 1);
  for (int f = 0; f < 180 && !relayOf(p).Isaction; ++f) frames(1);
  ASSERT_TRUE(relayOf(p).Isaction) << "the front wheel never reached the relay";
  // Moved so that the reset has something to undo; otherwise the position check at the end would
  // pass without one.
  board.setPosition({20, 3, 0});  // carried away meanwhile
  float top = rideY;
  // 55 frames stay just under the second, so the relay must still be fired after them. The 0.1 s
  // that follows adds 6 frames, 61 in all, and passes it.
  for (int f = 0; f < 55; ++f, frames(1)) top = std::max(top, bike.object().position().y);
  EXPECT_GT(top, rideY + 2);
  EXPECT_TRUE(relayOf(p).Isaction);
  seconds(0.1f);
  EXPECT_EQ(board.position(), eng::vec3(6, -0.5f, 0));
  EXPECT_FALSE(relayOf(p).Isaction);
}

TEST_F(TriggeredMovers, WithoutABikeTheSpringboardOnlyResetsAndWaitsWhilePaused) {
  eng::Object& p = piece();
  eng::Object& board = p.addChild("Board");
  board.add<Bounceobj>();
  aimRelay(p, board);
  frames(1);
  // The case rests on this: no bike may be left over from elsewhere, as the springboard would have
  // something to throw.
  ASSERT_FALSE(RBike::obj);
  fireRelays();
  board.setPosition({3, 3, 0});
  pause();
  seconds(3);
  EXPECT_EQ(board.position(), eng::vec3(3, 3, 0));
  EXPECT_TRUE(relayOf(p).Isaction);
  resume();
  seconds(1.1f);
  EXPECT_EQ(board.position(), eng::vec3(0, 0, 0));
  EXPECT_FALSE(relayOf(p).Isaction);
}

TEST_F(TriggeredMovers, APieceGoesBackToItsStartOnlyInAVolumeNamedReset) {
  // The name has to match whole: "Reset (1)" doesn't count, and the rock falls on through it.
  for (const char* volumeName : {"Reset", "Reset (1)", "Finish"}) {
    eng::Object& volume = engine.create(volumeName);
    // The volume is 1 high, so its top is at -2.5 and the rock, with its radius of 0.3, touches it
    // at about -2.2.
    volume.setPosition({0, -3, 0}, eng::Move::Jump);
    auto& box = volume.add<eng::BoxCollider3D>();
    box.size = {4, 1, 4};
    box.isTrigger = true;
    eng::Object& rock = engine.create("Rock");
    rock.setPosition({0, 0, 0}, eng::Move::Jump);
    rock.setRotation(eng::euler(0, 0, 30), eng::Move::Jump);
    auto& body = rock.add<eng::Rigidbody3D>();
    rock.add<eng::SphereCollider3D>().radius = 0.3f;
    rock.add<Resetpos>();
    bool jumpedBack = false;
    float lastY = 0;
    for (int f = 0; f < 60; ++f) {
      frames(1);
      const float y = rock.position().y;
      // A falling rock only loses height, so a rise of more than one unit within a frame can only
      // be the jump back to the start.
      if (y > lastY + 1) {
        jumpedBack = true;
        EXPECT_LT(body.velocity().y, -3) << "the fall's speed is kept";
        EXPECT_NEAR(eng::eulerAngles(rock.rotation()).z, 30, 0.5f);
        break;
      }
      lastY = y;
    }
    // Asks for both results: a jump in "Reset" and none within the 60 frames for the other two
    // names.
    EXPECT_EQ(jumpedBack, std::string_view(volumeName) == "Reset") << volumeName;
    engine.destroy(rock);
    engine.destroy(volume);
    frames(1);
  }
}

}  // namespace
