// The editor's pieces laid end to end as a player lays them, each at the last one's end, and
// ridden by the campaign bike with the throttle held.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/editor/editor_pieces.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/physics3d.h"
#include "game/editor/collision_converter.h"
#include "game/editor/main_view.h"
#include "game/level/game_controller.h"
#include "game/names/object_names.h"
#include "tests/game/ride_fixture.h"

namespace {

using eng::Object;
using eng::vec2;
using eng::vec3;

const content::EditorPiece& piece(std::string_view name) {
  for (const auto& p : content::kEditorPieces)
    if (p.name == name) return p;
  throw std::runtime_error("no piece " + std::string(name));
}

struct EditorRides : ridetest::RideWorld {
  struct Join {
    std::string between;
    float x;
  };
  std::vector<Join> joins;
  vec2 end{0};

  /// The pieces one after the other from `from`, each at the end of the one before, `offsets`
  /// added to each placement as a hand would leave them.
  Object& lay(std::string_view name, vec2 offset = vec2(0)) {
    Object& o = engine.instantiate(content::editorTemplate(name));
    o.setPosition({end.x + offset.x, end.y + offset.y, 0}, eng::Move::Jump);
    if (!joins.empty() || end != vec2(0)) joins.push_back({std::string(name), end.x});
    end += piece(name).end + offset;
    return o;
  }

  /// Rides slowly on, as a careful rider takes a see-saw: throttle in bursts below `speed`, until
  /// the front wheel reaches `to`.
  void rideGently(RBike& b, float speed, float to) {
    bool throttle = false;
    for (int i = 0; i < 30 * 60 && b.frontwheel->position().x < to; ++i) {
      const bool want = b.body->velocity().x < speed;
      if (want && !throttle) press("ForwardInput", 1);
      if (!want && throttle) release(1);
      throttle = want;
      step();
    }
    if (throttle) release(1);
  }
  /// Creeps up and brakes to a stand with the front wheel at about `x`. The brake would drive it
  /// backwards once it stands, so it is let go as the bike stops.
  void stopAt(RBike& b, float x) {
    rideGently(b, RBike::kSpeedCap, x - 4);
    rideGently(b, 3, x - 0.6f);
    press("BackwardInput", 2);
    for (int i = 0; i < 60 && b.body->velocity().x > 0.3f; ++i) step();
    release(2);
    seconds(0.5f);
  }

  /// What a ride with the throttle held shows: how far the bike got, and the largest change of
  /// its body's vertical speed from one step to the next, at a join and anywhere else.
  struct Ride {
    float furthest = -1e9f, highest = -1e9f;
    float atJoins = 0, elsewhere = 0;  // units/s in one step
    std::string worstJoin;
    bool crashed = false;
  };
  Ride ride(RBike& b, float seconds, float stopAt) {
    press("ForwardInput", 1);
    Ride r;
    float vy = b.body->velocity().y;
    for (int i = 0; i < static_cast<int>(seconds * 60) && b.body->position().x < stopAt; ++i) {
      step();
      const vec2 at = b.body->position();
      const float change = std::abs(b.body->velocity().y - vy);
      vy = b.body->velocity().y;
      r.furthest = std::max(r.furthest, at.x);
      r.highest = std::max(r.highest, at.y);
      r.crashed = r.crashed || b.holded == RBike::Crashed;
      // A join is felt from the front wheel's reaching it to the rear wheel's leaving it.
      const auto join = std::find_if(joins.begin(), joins.end(),
                                     [&](const Join& j) { return at.x > j.x - 1.2f && at.x < j.x + 1.6f; });
      if (i < 30) continue;  // the start: the throttle comes on, the bike squats
      if (join != joins.end()) {
        if (change > r.atJoins) r.worstJoin = join->between;
        r.atJoins = std::max(r.atJoins, change);
      } else {
        r.elsewhere = std::max(r.elsewhere, change);
      }
    }
    release(1);
    return r;
  }
};

TEST_F(EditorRides, TheStillPiecesLaidEndToEndAreRiddenAcrossEveryJoinWithoutAJolt) {
  camera();
  for (const char* name : {"Long3", "Long1", "Up1", "Long2", "Pipe1", "Long1", "Up2", "Long1", "SavePoint",
                           "Container1", "Long1", "Pipe2", "Long1", "Up4", "Long2", "Chain1", "Long3"})
    lay(name);
  RBike& b = bike(2);
  const Ride r = ride(b, 40, end.x - 4);
  RecordProperty("largest change of vertical speed at a join",
                 std::to_string(r.atJoins) + " at " + r.worstJoin);
  RecordProperty("largest change of vertical speed elsewhere", std::to_string(r.elsewhere));
  EXPECT_GT(r.furthest, end.x - 4) << "it reached the far end";
  EXPECT_FALSE(r.crashed);
  // The pieces' own curves (the half pipes' walls, the climbs' bends) shake the bike more than
  // any join between them.
  EXPECT_LT(r.atJoins, r.elsewhere) << "at " << r.worstJoin;
  EXPECT_NE(GameController::savepoint, GameController::kNoSavepoint) << "the save point took the bike";
}

// A hand never lays a piece exactly at the last one's end. The lip at each piece's start takes a
// piece laid high, low, over the last one or short of it; the same measure on bare boxes with a
// step between them shows what a join without a lip gives.
struct Placement {
  const char* how;
  vec2 offset;         // of each piece from the last one's end
  bool lipped = true;  // the editor's pieces, or bare boxes
};

struct HandLaid : EditorRides, ::testing::WithParamInterface<Placement> {};

constexpr float kJolt = 0.75f;  // units/s of vertical speed in one step: a bare 5 cm step gives 0.95

TEST_P(HandLaid, TheBikeRidesOnAcrossEachJoinWithoutAJolt) {
  const Placement& c = GetParam();
  camera();
  if (c.lipped) {
    lay("Long3");
    for (const char* name : {"Long1", "SavePoint", "Up1", "Long1", "Long2", "Long1"}) lay(name, c.offset);
  } else {
    for (int i = 0; i < 6; ++i) {
      Object& g = engine.create("Step");
      auto& box = g.add<eng::BoxCollider2D>();
      box.size = {8, 1};
      box.offset = {4 + 8.0f * static_cast<float>(i), -0.5f + c.offset.y * static_cast<float>(i)};
      box.material.friction = 1;
      if (i > 0) joins.push_back({"bare step", 8.0f * static_cast<float>(i)});
    }
    end = {48, 0};
  }
  const Ride r = ride(bike(2), 20, end.x - 4);
  EXPECT_GT(r.furthest, end.x - 4);
  EXPECT_FALSE(r.crashed);
  if (c.lipped) {
    EXPECT_LT(r.atJoins, kJolt) << "at " << r.worstJoin;
  } else {
    EXPECT_GT(r.atJoins, kJolt) << "the measure feels a step";
  }
  RecordProperty("largest change of vertical speed at a join", std::to_string(r.atJoins));
}

INSTANTIATE_TEST_SUITE_P(Placements, HandLaid,
                         ::testing::Values(Placement{"flush", {0, 0}}, Placement{"high", {0, 0.05f}},
                                           Placement{"low", {0, -0.05f}}, Placement{"over", {-0.3f, 0}},
                                           Placement{"short", {0.2f, 0}},
                                           Placement{"shortAndHigh", {0.1f, 0.04f}},
                                           Placement{"bareStep", {0, 0.05f}, false}),
                         [](const auto& info) { return std::string(info.param.how); });

// A ramp throws the bike over a gap onto a straight laid beyond it at the height the ramp
// started from, and it rides on.
struct Jump {
  const char* ramp;
  float gap;  // units from the ramp's end to the landing straight
};
struct RampJumps : EditorRides, ::testing::WithParamInterface<Jump> {};

TEST_P(RampJumps, TheRampThrowsTheBikeOverTheGapAndItRidesOn) {
  camera();
  lay("Long3");
  lay(GetParam().ramp);
  const float lip = end.y;
  lay("Long3", {GetParam().gap, -lip});
  lay("Long3");
  RBike& b = bike(2);
  const Ride r = ride(b, 15, end.x - 6);
  EXPECT_GT(r.highest, lip + 0.4f) << "it left the lip";
  EXPECT_GT(r.furthest, end.x - 6);
  EXPECT_NEAR(b.body->position().y, 0.5f, 0.5f) << "on the straight beyond the gap, not under it";
  EXPECT_FALSE(r.crashed);
}

INSTANTIATE_TEST_SUITE_P(Ramps, RampJumps, ::testing::Values(Jump{"Ramp2", 4}, Jump{"Ramp10", 10}),
                         [](const auto& info) { return std::string(info.param.ramp); });

// The pieces that move or give way, each between straights.

Object& partOf(Object& piece, std::string_view name) {
  Object* o = piece.find(name);
  EXPECT_NE(o, nullptr) << name;
  return o ? *o : piece;
}

TEST_F(EditorRides, TheBogieTakesTheStoppedBikeOnAndDrivesItToTheFarEnd) {
  camera();
  lay("Long3");
  Object& bogie = lay("train bogi");
  Object& cart = partOf(bogie, "Bogie");
  const float cartStart = cart.position().x;
  lay("Long2");
  RBike& b = bike(20);
  stopAt(b, 32 + 3.5f);
  seconds(7);  // it waits, lifts the back gate, drives and lowers the front one
  EXPECT_NEAR(cart.position().x - cartStart, 16 - 4.6f - 0.15f, 0.2f) << "the bogie drove to its stop";
  EXPECT_NEAR(b.body->position().x - cart.position().x, 32 + 3.5f - cartStart - 0.7f, 1.2f)
      << "with the bike";
  const Ride r = ride(b, 8, end.x - 6);
  EXPECT_GT(r.furthest, end.x - 6) << "it rode off the bogie and on";
  EXPECT_FALSE(r.crashed);
}

TEST_F(EditorRides, TheSeeSawTipsUnderTheBikeAndLetsItDownTheFarSide) {
  camera();
  lay("Long3");
  Object& seesaw = lay("BalancingTrack");
  Object& plank = partOf(seesaw, "Plank");
  lay("Long2");
  RBike& b = bike(26);
  frames(30);
  const float waiting = glm::degrees(glm::roll(plank.rotation()));
  EXPECT_GT(waiting, 10) << "it waits with its near end down";
  rideGently(b, 3, end.x - 6);
  EXPECT_NEAR(glm::degrees(glm::roll(plank.rotation())), -waiting, 1.5f) << "it tipped to the far side";
  EXPECT_GT(b.frontwheel->position().x, end.x - 6.5f);
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_NE(partOf(seesaw, "Voice").get<eng::AudioSource>(), nullptr) << "it creaked as it tipped";
}

TEST_F(EditorRides, TheFallingPlankHoldsTheBikeAtSpeedAndDropsBehindIt) {
  camera();
  lay("Long3");
  Object& plank = partOf(lay("FallingTrack"), "Plank");
  lay("Long2");
  const float top = plank.position().y;
  RBike& b = bike(2);
  const Ride r = ride(b, 12, end.x - 6);
  EXPECT_GT(r.furthest, end.x - 6);
  EXPECT_FALSE(r.crashed);
  seconds(1.5f);
  EXPECT_LT(plank.position().y, top - 2) << "it fell once touched";
}

TEST_F(EditorRides, TheBombOnItsStraightBlowsTheBikeUp) {
  camera();
  lay("Long3");
  Object& bombed = lay("Bomb1");
  lay("Long2");
  EXPECT_NE(bombed.findInSubtree(names::kBombShape), nullptr);
  const Ride r = ride(bike(20), 6, end.x);
  EXPECT_TRUE(r.crashed);
  EXPECT_LT(r.furthest, 32 + 5 + 1) << "it went no further than the bomb";
}

// A rising part carries a bike that stands on it up to the top of its loop.
TEST_F(EditorRides, TheRisingPlatformAndTheLiftCarryTheBikeUp) {
  struct Case {
    const char* piece;
    float standAt;  // units along the piece
    float rise;     // of the platform to the top of its loop
  };
  camera();
  for (const Case& c : {Case{"AnimType1", 2.5f, 2.5f}, Case{"AnimType6", 2.25f, 5}}) {
    SCOPED_TRACE(c.piece);
    Object& piece = engine.instantiate(content::editorTemplate(c.piece));
    Object& platform = partOf(piece, "Platform");
    const float start = platform.position().y;
    RBike& b = bike(c.standAt);
    const vec2 was = b.body->position();
    float top = start;
    vec2 carried{0};
    for (int i = 0; i < 6 * 60; ++i) {
      step();
      if (platform.position().y > top) top = platform.position().y, carried = b.body->position() - was;
    }
    EXPECT_NEAR(top - start, c.rise, 0.02f) << "the platform rose its height";
    EXPECT_NEAR(carried.y, c.rise, 0.1f) << "and took the bike up";
    EXPECT_NEAR(carried.x, 0, 0.2f) << "where it stood";
    EXPECT_EQ(b.holded, RBike::Riding);
    engine.destroy(b.object().root());
    engine.destroy(piece);
    frames(1);
  }
}

// The slider carries a rider who keeps pace with it: the campaign bike coasting slows against the
// world, not against what it stands on, so a rider on the slider drives with it.
TEST_F(EditorRides, TheSliderCarriesARiderWhoKeepsPaceAcrossToTheFarPiece) {
  camera();
  Object& platform = partOf(lay("AnimType2"), "Platform");
  lay("Long2");
  RBike& b = bike(2.5f);
  const float start = platform.position().x;
  bool throttle = false;
  float was = start, furthest = 0, offDeck = 0;
  for (int i = 0; i < 5 * 60 && furthest < 5 - 0.01f; ++i) {
    const float pace = (platform.position().x - was) * 60;
    was = platform.position().x;
    const bool want = b.body->velocity().x < pace;
    if (want && !throttle) press("ForwardInput", 1);
    if (!want && throttle) release(1);
    throttle = want;
    step();
    furthest = std::max(furthest, platform.position().x - start);
    offDeck = std::max(offDeck, std::abs(b.body->position().x - platform.position().x - 2.5f));
  }
  if (throttle) release(1);
  EXPECT_NEAR(furthest, 5, 0.02f) << "the platform reached the far piece";
  EXPECT_LT(offDeck, 1.5f) << "with the bike on it";
  const Ride r = ride(b, 5, end.x - 4);
  EXPECT_GT(r.furthest, end.x - 4) << "which rode on";
  EXPECT_FALSE(r.crashed);
}

// The turning plank and the tilting deck are ridden by one who waits for them: stopped before the
// piece until its near end is down and about to rise, then with the throttle held.
TEST_F(EditorRides, TheTurningPlankAndTheTiltingDeckAreRiddenByOneWhoWaits) {
  struct Case {
    const char* piece;
    const char* part;
    float nearEndDown;  // degrees of the part's turn with its near end down
  };
  camera();
  for (const Case& c : {Case{"AnimType4", "Plank", 12}, Case{"AnimType5", "Deck", 0}}) {
    SCOPED_TRACE(c.piece);
    end = {joins.empty() ? 0.0f : end.x + 100, 0};
    joins.clear();
    const float start = end.x;
    lay("Long3");
    Object& moving = partOf(lay(c.piece), c.part);
    lay("Long2");
    RBike& b = bike(start + 20);
    stopAt(b, start + 31);
    auto turn = [&] { return glm::degrees(glm::roll(moving.rotation())); };
    float was = turn();
    bool arriving = false;
    for (int i = 0; i < 8 * 60 && !(arriving && std::abs(turn() - c.nearEndDown) < 1); ++i) {
      step();
      arriving = std::abs(turn() - c.nearEndDown) < std::abs(was - c.nearEndDown);
      was = turn();
    }
    const Ride r = ride(b, 12, end.x - 6);
    EXPECT_GT(r.furthest, end.x - 6);
    EXPECT_FALSE(r.crashed);
    engine.destroy(b.object().root());
    frames(1);
  }
}

}  // namespace
