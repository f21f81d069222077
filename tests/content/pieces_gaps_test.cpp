// The pieces across a gap with the real campaign bike: the truck carries it over, the chain bridge
// holds a ride and breaks under a drop, the fillers rise flush before it, the lift climbs without
// jitter, and no moving piece passes through or flings the bike.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "content/looks/world_look.h"
#include "content/track/piece_voice.h"
#include "content/track/track_builder.h"
#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "game/track/breakable_chain.h"
#include "game/track/contact_movers.h"
#include "tests/game/ride_fixture.h"

namespace {

// Builds short tracks from text lines, rides the campaign bike over them frame by frame and checks
// positions, velocities, contacts and parents while the pieces move. GapPieces holds the shared
// helpers, and the parameterised fixtures derive from it and take their track text and limits from
// case tables. A riding test calls ride() first, because it creates the "Track" object that
// piece() searches and returns the bike that rideTo() and stopAt() drive. The template test works
// without a track and inspects instantiated pieces alone. Case tables repeat numbers that are also
// in their track text, so the two must change together.
constexpr int kThrottle = 1, kBrake = 2;
constexpr float kInsideFrame = 0.45f;  // units above the bike's origin: inside its frame's outline

struct GapPieces : ridetest::RideWorld {
  /// Builds a track from its lines, in the first world's colours, and stands the bike at x = 5.
  RBike& ride(const std::string& body) {
    // The body is pasted between two fixed parts, so its last line must end in a newline or
    // "finish" would run into it. Track lengths add up from x = 0: after "ground 30" a piece has
    // its near lip at x = 30, and "truck 12" puts the far lip at 42.
    const auto layout =
        content::layOut(content::parseTrack("world canyon\n" + body + "finish\nground 20\n", "test.track"));
    content::buildTrack(engine.create("Track"), layout, content::worldLook(1));
    camera();
    return bike(5);
  }
  // Looks under the object that ride() names "Track", so it may be called only after ride(). A
  // wrong name throws with that name in the message, which ends the test there instead of passing
  // on a null.
  eng::Object& piece(std::string_view name) {
    eng::Object* o = engine.find("Track")->find(name);
    if (!o) throw std::runtime_error("no piece " + std::string(name));
    return *o;
  }
  // Each input is held under its own id and released by that id, not by the button's name.
  // Releasing the other one first keeps throttle and brake from being held together.
  void throttle() {
    release(kBrake);
    press("ForwardInput", kThrottle);
  }
  void brake() {
    release(kThrottle);
    press("BackwardInput", kBrake);
  }
  void letGo() {
    release(kThrottle);
    release(kBrake);
  }
  /// Full throttle until the front wheel reaches x (or `limit` s pass), held to `speed` units/s.
  void rideTo(RBike& b, float x, float speed = RBike::kSpeedCap, float limit = 20) {
    throttle();
    // Ends for one of three reasons: the wheel arrived, limit * 60 steps ran out (1200 by
    // default), or the bike left the Riding state. The caller isn't told which, so tests check
    // position and state afterwards. The throttle is still held on return.
    for (int i = 0; i < limit * 60 && b.frontwheel->position().x < x && b.holded == RBike::Riding; ++i) {
      // Only the horizontal part is cut back. The vertical part is kept, so falls, hops and climbs
      // go on as the physics made them.
      if (b.body->velocity().x > speed) b.body->setVelocity({speed, b.body->velocity().y});
      step();
    }
  }
  /// Creeps up to x and brakes to a stand with the front wheel short of it.
  void stopAt(RBike& b, float x) {
    // Two stages, so that little speed is left to brake away. For x = 34.2 the bike rides at up to
    // the cap to 30.2, creeps at 3 units/s to 33.6 and brakes from there.
    rideTo(b, x - 4);
    rideTo(b, x - 0.6f, 3);
    brake();
    // Braking lasts a second at the most and ends early once the bike is down to 0.3 units/s. The
    // half second without input that follows lets it settle, and a piece that reacts to the bike
    // can already start in that time.
    for (int i = 0; i < 60 && b.body->velocity().x > 0.3f; ++i) step();
    letGo();
    seconds(0.5f);
  }
  /// The solid colliders of a piece and its parts.
  std::vector<eng::Collider2D*> solids(eng::Object& o) {
    // Walks the tree depth first and takes one collider from an object. Triggers are left out
    // because the bike is meant to enter them, but the children of a trigger object are still
    // visited. The pointers are borrowed and hold only as long as the piece does.
    std::vector<eng::Collider2D*> out;
    if (auto* c = o.get<eng::Collider2D>(); c && !c->isTrigger) out.push_back(c);
    for (const auto& child : o.children())
      for (eng::Collider2D* c : solids(*child)) out.push_back(c);
    return out;
  }
  // Sums the flags of the links as they are now, so it can be called before or after a ride. Each
  // child of "Chain" must carry a Breakable, since the result of get() is used unchecked.
  int brokenLinks() {
    int n = 0;
    for (const auto& link : piece("ChainBridge").find("Chain")->children())
      n += link->get<Breakable>()->broken;
    return n;
  }
};

// Each template, placed alone with its defaults, carries the parts that its behaviour reaches for.
TEST_F(GapPieces, EachTemplateWiresWhatItsBehaviourNeeds) {
  // Checks the clip of each voice in the subtree and returns how many voices there were. Callers
  // compare that count too, since a piece with no voice at all would otherwise pass. The walk is a
  // std::function because a lambda can't name itself to recurse.
  auto voicesHaveClips = [](eng::Object& o) {
    int n = 0;
    std::function<void(eng::Object&)> walk = [&](eng::Object& x) {
      if (auto* v = x.get<content::pieces::PieceVoice>()) {
        EXPECT_TRUE(v->clip) << x.name() << " has no sound";
        ++n;
      }
      for (const auto& c : x.children()) walk(*c);
    };
    walk(o);
    return n;
  };

  eng::Object& truck = engine.instantiate("Truck");
  // The piece has a child of its own name, and that child carries the behaviour. The other
  // templates below are the same in kind: the behaviour sits on a named child, not on the root.
  auto& carrier = *truck.find("Truck")->get<truckCarrier>();
  // Asserted rather than expected, because the lines below dereference all four.
  ASSERT_TRUE(carrier.MoveObj && carrier.backGate && carrier.frontGate && carrier.targetObj);
  EXPECT_TRUE(carrier.MoveObj->get<eng::Rigidbody2D>()->isKinematic());
  for (eng::Object* gate : {carrier.backGate.get(), carrier.frontGate.get()}) {
    EXPECT_EQ(gate->parent(), carrier.MoveObj.get()) << gate->name() << " rides with the bed";
    EXPECT_NEAR(gate->get<eng::BoxCollider2D>()->size.y, carrier.posToIncrease, 1e-4f)
        << "a gate moves its height";
  }
  // posToIncrease was just shown to equal the gate's height, so half of it leads from the gate's
  // centre to an edge. The back gate's top edge must lie below 0, the height of the lips, and the
  // front gate's bottom edge must be at 0 or above.
  EXPECT_LT(carrier.backGate->position().y + carrier.posToIncrease / 2, 0) << "open behind, under the planks";
  EXPECT_GT(carrier.frontGate->position().y - carrier.posToIncrease / 2, -0.01f) << "closed in front";
  // The bed's front is 4.6 units ahead of its position, so the target should stand near 7.4: 7.4 +
  // 4.6 = 12, the default gap.
  EXPECT_NEAR(carrier.targetObj->position().x + 4.6f, 12, 0.2f) << "it stops with its front at the far lip";
  EXPECT_EQ(voicesHaveClips(truck), 3) << "the back gate, the motor, the front gate";

  eng::Object& bridge = engine.instantiate("ChainBridge");
  const auto& links = bridge.find("Chain")->children();
  ASSERT_EQ(links.size(), 10u) << "a link a unit across the default 10";
  const eng::Rigidbody2D* previous = bridge.find("Near post")->get<eng::Rigidbody2D>();
  // Follows the chain from the near post: each hinge must name the body just before it, and
  // `previous` moves on at the end of each turn. One hinge joined to the wrong body would leave
  // the bridge in two parts.
  for (const auto& link : links) {
    EXPECT_EQ(link->get<eng::HingeJoint2D>()->connectedBody.get(), previous) << link->name();
    const auto* breakable = link->get<Breakable>();
    ASSERT_NE(breakable, nullptr) << link->name();
    EXPECT_TRUE(breakable->chainBreakSound) << link->name();
    EXPECT_TRUE(engine.hasTemplate(breakable->breakFX)) << "the splinters are a template";
    previous = link->get<eng::Rigidbody2D>();
  }
  // After the loop `previous` is the last link, so this closes the chain at its other end.
  EXPECT_EQ(bridge.find("Far post")->get<eng::HingeJoint2D>()->connectedBody.get(), previous)
      << "the far post holds the last link";

  eng::Object& fill = engine.instantiate("GapFill");
  auto& slide = *fill.find("Fill volume")->get<TrackFill>();
  ASSERT_TRUE(slide.objectToMove && slide.refObject);
  EXPECT_EQ(slide.axisToMove, "y");
  EXPECT_NEAR(slide.refObject->position().y, 0, 1e-4f) << "its goal is flush with the lips";
  EXPECT_LT(slide.objectToMove->position().x, 5) << "in the gap";
  // The distance is the fillers' head start: the bike passes the volume first and needs time to
  // reach the lip while they rise.
  EXPECT_LT(fill.find("Fill volume")->position().x, -10) << "the volume stands well before the gap";
  EXPECT_EQ(voicesHaveClips(fill), 1);

  eng::Object& lift = engine.instantiate("Lift");
  auto& climb = *lift.find("Platform")->get<Color_Lift>();
  EXPECT_EQ(climb.Posi, "y");
  EXPECT_FLOAT_EQ(climb.EndVal, 6) << "up to the far side, the default rise";
  // The duration comes from the rise and the speed: 6 units at 1.2 units/s give 5 s.
  EXPECT_NEAR(climb.time, 6 / 1.2f, 1e-4f) << "at the default climb speed";
  EXPECT_FALSE(climb.isTriggered || climb.ReffObj) << "its own volume moves it";
  EXPECT_EQ(voicesHaveClips(lift), 1);
}

TEST_F(GapPieces, TheTruckLoadsTheStoppedBikeCarriesItOverAndLetsItRideOff) {
  RBike& b = ride("ground 30\ntruck 12\nground 40\n");
  auto& carrier = *piece("Truck").find("Truck")->get<truckCarrier>();
  ASSERT_TRUE(carrier.MoveObj && carrier.backGate && carrier.frontGate && carrier.targetObj);
  eng::Object& bed = *carrier.MoveObj;
  // Read before the bike reaches the bed, because loading moves both gates and the later checks
  // compare with these heights.
  const float frontGateUp = carrier.frontGate->position().y, backGateDown = carrier.backGate->position().y;
  stopAt(b, 34.2f);
  ASSERT_TRUE(carrier.collidedOnce) << "the front wheel on the bed loads the truck";
  // Two levels up, because it is the object above the bike that gets attached to the bed, not the
  // bike's own object.
  EXPECT_EQ(b.object().parent()->parent(), &bed) << "the bike rides on the bed";

  // The drive: the bike stays put on the bed and the bed ends at the far lip.
  float slip = 0, onBed = 0;
  // Measures the slip relative to the bed. While the bed stands still, each step renews onBed, the
  // bike's offset from it; once the bed moves, that offset is frozen and slip keeps the largest
  // departure from it. With an offset of -1.0 at rest and -1.1 on the way, slip is 0.1. The bed
  // must stand for at least one step first, or the slip would be measured from 0.
  for (int i = 0; i < 6 * 60; ++i) {
    const float was = bed.position().x;
    step();
    if (bed.position().x == was) {
      onBed = b.body->position().x - bed.position().x;
    } else {
      slip = std::max(slip, std::abs(b.body->position().x - bed.position().x - onBed));
    }
  }
  std::printf("truck: the bike slid %.3f u on the moving bed\n", slip);
  EXPECT_LT(slip, 0.3f) << "the bike slid on the moving bed";
  EXPECT_GT(carrier.backGate->position().y, backGateDown + 0.7f) << "the back gate rose behind the bike";
  EXPECT_LT(carrier.frontGate->position().y, frontGateUp - 0.7f) << "the front gate lowered";
  // The same 4.6 units from the bed's position to its front as in the template test. The far lip
  // is at 30 + 12 = 42.
  const float bedFront = bed.position().x + 4.6f;
  EXPECT_NEAR(bedFront, 42, 0.25f) << "the bed stops at the far lip";
  EXPECT_NE(b.object().parent()->parent(), &bed) << "the bike is handed back at the far side";

  rideTo(b, 50);
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_GT(b.frontwheel->position().x, 50) << "the bike rode off onto the far ground";
  EXPECT_NEAR(b.frontwheel->position().y, b.wheelradius, 0.1f);
}

TEST_F(GapPieces, TheLiftCarriesTheBikeUpWithoutJitter) {
  RBike& b = ride("ground 30\nlift 4.5 rise 6\nground 40\n");
  eng::Object& platform = *piece("Lift").find("Platform");
  // The deck runs from x = 30 to 34.5, so the bike has to stop with its front wheel just short of
  // the far edge to have both wheels on it.
  stopAt(b, 34.1f);
  // From the platform's start to a second and a half after its stop: the body's height, its
  // vertical speed and the wheels' contact with the deck, during the climb and as it stops.
  float climbLowest = 1e9f, climbHighest = 0, worstDrop = 0, stopLowest = 0, hop = 0, topY = 0;
  int framesOff = 0, climbing = 0;
  float previous = b.body->position().y;
  for (int i = 0; i < 9 * 60; ++i) {
    step();
    const float y = b.body->position().y, vy = b.body->velocity().y, at = platform.position().y;
    // Frames before the climb are skipped, but `previous` is still renewed, so the first climbing
    // frame is compared with the frame right before it.
    if (at <= 0.001f) {
      previous = y;
      continue;
    }
    // Adds one for a frame in which either wheel is off the deck, both during the climb and after
    // the stop.
    framesOff += !(b.frontTouches() && b.backTouches());
    // The margin of 0.001 sorts frames into climbing and stopped without asking for an exact
    // height of 6.
    if (at < 6 - 0.001f) {
      ++climbing;
      climbLowest = std::min(climbLowest, vy);
      climbHighest = std::max(climbHighest, vy);
      worstDrop = std::max(worstDrop, previous - y);
    } else {
      // Zero means not yet set, which works because the body is more than 6 units up by now. The
      // first frame after the stop becomes the base from which the hop is measured.
      if (topY == 0) topY = y;
      stopLowest = std::min(stopLowest, vy);
      // With a g of 9.81, a body leaving the deck at 1.2 units/s would rise 1.44 / 19.62 = 0.073
      // units, a little under the limit of 0.08 below.
      hop = std::max(hop, y - topY);
    }
    previous = y;
  }
  std::printf(
      "lift: %d frames climbing, vertical speed %.3f to %.3f u/s, worst drop between frames %.4f u; "
      "at the stop: lowest vertical speed %.3f u/s, hop %.4f u; %d frames with a wheel off\n",
      climbing, climbLowest, climbHighest, worstDrop, stopLowest, hop, framesOff);
  // The climb takes 5 s, about 300 frames. This also backs the checks below: if the platform never
  // moved, climbLowest would stay at 1e9 and worstDrop at 0, and both would pass.
  EXPECT_GT(climbing, 4 * 60) << "6 units at 1.2 a second";
  EXPECT_NEAR(platform.position().y, 6, 1e-3) << "flush with the far lip";
  EXPECT_GT(climbLowest, -0.05f) << "the body fell back while carried";
  EXPECT_LT(climbHighest, 2) << "the body was kicked up";
  EXPECT_LT(worstDrop, 0.01f);
  // A linear climb stops at once: the body rides on up by its speed squared over 2g, then settles.
  EXPECT_LT(hop, 0.08f);
  EXPECT_GT(stopLowest, -0.5f);
  EXPECT_EQ(framesOff, 0) << "a wheel left the deck";

  rideTo(b, 45);
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_GT(b.frontwheel->position().x, 45) << "the bike rode off onto the high side";
  EXPECT_NEAR(b.frontwheel->position().y, 6 + b.wheelradius, 0.1f);
}

struct BridgeCase {
  const char* name;
  const char* track;
  float speed;  // units/s that the ride is held to
  // Picks the expected outcome, the way the test finds the far lip, and the first word of the
  // test's name.
  bool breaks;
};

struct ChainBridge : GapPieces, ::testing::WithParamInterface<BridgeCase> {};

TEST_P(ChainBridge, HoldsASteadyRideAndBreaksUnderADrop) {
  const BridgeCase& c = GetParam();
  RBike& b = ride(c.track);
  eng::Object& bridge = piece("ChainBridge");
  // A case that holds must start with exactly "ground 30\nbridge ", which is 17 characters: what
  // follows is the length, so "12\nground 40\n" is read as 12 up to the line break. A case that
  // breaks has other lines in front, so its length is fixed at 20 here.
  const float farLip = bridge.position().x + (c.breaks ? 20 : std::stof(std::string(c.track).substr(17)));
  float sag = 0;
  // Eight seconds are enough for the longest ride: to x = 30 + 24 + 10 = 64 from x = 5 at 10
  // units/s takes about 6 s.
  rideTo(b, farLip + 10, c.speed, 8);
  for (const auto& link : bridge.find("Chain")->children())
    sag = std::max(sag, bridge.position().y - link->position().y);
  std::printf("bridge %s: %d links broken, sag %.2f u\n", c.name, brokenLinks(), sag);
  if (c.breaks) {
    EXPECT_GT(brokenLinks(), 0) << "a drop of ten units tears links away";
    EXPECT_NE(b.holded, RBike::Riding) << "the rider fell with the bridge";
  } else {
    EXPECT_EQ(brokenLinks(), 0);
    EXPECT_EQ(b.holded, RBike::Riding);
    EXPECT_GT(b.frontwheel->position().x, farLip + 5) << "the bike crossed";
    EXPECT_LT(sag, (farLip - bridge.position().x) / 8) << "it sags only a little once the bike has gone";
  }
}

TEST_F(GapPieces, AnIdleBridgeSleepsFarFromTheBikeAndWakesUnderIt) {
  RBike& b = ride("ground 40\nbridge 12\nground 40\n");
  const auto& links = piece("ChainBridge").find("Chain")->children();
  const auto linksAwake = [&] {
    // The lambda's parameter is generic, so `template` is needed for the compiler to read get<...>
    // as a template call.
    return std::ranges::count_if(
        links, [](const auto& l) { return l->template get<eng::Rigidbody2D>()->isAwake(); });
  };
  seconds(10);  // a new bridge swings into its sag for some seconds first
  EXPECT_EQ(linksAwake(), 0) << "the bridge settled while the bike stood 35 units off";
  const float farLip = piece("ChainBridge").position().x + 12;
  bool wokeUnderTheBike = false;
  throttle();
  for (int i = 0; i < 8 * 60 && b.frontwheel->position().x < farLip + 5; ++i) {
    step();
    // Asked after each step and remembered, since only one moment with all links awake is needed.
    // The links are jointed together, so the whole chain should wake and not just the link under a
    // wheel.
    wokeUnderTheBike = wokeUnderTheBike || linksAwake() == static_cast<long>(links.size());
  }
  EXPECT_TRUE(wokeUnderTheBike);
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_GT(b.frontwheel->position().x, farLip + 5) << "the bike crossed";
}

INSTANTIATE_TEST_SUITE_P(
    Rides, ChainBridge,
    ::testing::Values(BridgeCase{"steady", "ground 30\nbridge 12\nground 40\n", 10, false},
                      BridgeCase{"at the cap", "ground 30\nbridge 12\nground 40\n", RBike::kSpeedCap, false},
                      BridgeCase{"long", "ground 30\nbridge 24\nground 40\n", 10, false},
                      BridgeCase{"dropped on",
                                 "ground 30 rise 4\ngap 3 drop 10\nground 1\nbridge 20\nground 40\n",
                                 RBike::kSpeedCap, true},
                      BridgeCase{"dropped on slower",
                                 "ground 30 rise 4\ngap 3 drop 10\nground 1\nbridge 20\nground 40\n", 10,
                                 true}),
    [](const auto& info) {
      // The cases' own names contain spaces, which a test name may not, so the name is built from
      // the outcome and the index: Holds0 to Holds2, then Breaks3 and Breaks4.
      return std::string(info.param.breaks ? "Breaks" : "Holds") + std::to_string(info.index);
    });

struct FillCase {
  const char* track;
  // Width, rise and number of pieces restate the track text, defaults included, because the
  // expected positions are computed from them.
  float width, rise;
  int pieces;
};

struct GapFill : GapPieces, ::testing::WithParamInterface<FillCase> {};

TEST_P(GapFill, ThePiecesRiseOneAfterAnotherAndAreFlushBeforeTheBikeArrivesAtTheCap) {
  const FillCase& c = GetParam();
  RBike& b = ride(c.track);
  eng::Object& fill = piece("GapFill");
  const eng::vec3 lip = fill.position();
  std::vector<eng::Object*> fillers;
  for (int i = 1; i <= c.pieces; ++i) fillers.push_back(fill.find("Filler " + std::to_string(i)));
  // A start time of -1 marks a filler that has not risen yet, so the loop below records only its
  // first movement.
  std::vector<float> startY, started(fillers.size(), -1);
  for (eng::Object* f : fillers) startY.push_back(f->position().y);
  EXPECT_LT(startY.front(), lip.y - 2) << "the pieces wait down in the gap";

  throttle();
  float t = 0;
  // Stops when the wheel's leading edge, one radius ahead of its centre, gets to the lip. That is
  // the last moment at which the fillers may still be moving.
  while (b.frontwheel->position().x < lip.x - b.wheelradius && t < 10) {
    step();
    t += 1 / 60.0f;
    for (size_t i = 0; i < fillers.size(); ++i)
      if (started[i] < 0 && fillers[i]->position().y > startY[i] + 1e-3f) started[i] = t;
  }
  // Starts are seen only on whole frames, hence the tolerance of a frame and a half. With a single
  // filler there is no pair to compare and the loop does nothing.
  for (size_t i = 1; i < fillers.size(); ++i)
    EXPECT_NEAR(started[i] - started[i - 1], TrackFill3::kStagger, 1.5f / 60) << "piece " << i + 1;
  // Flush: each piece's top runs from the lip line's point at its near end to its far end.
  const float length = std::hypot(c.width, c.rise) / static_cast<float>(c.pieces);
  for (size_t i = 0; i < fillers.size(); ++i) {
    const eng::vec3 half = fillers[i]->right() * (length / 2);
    // For the 9 unit fill that rises 1.5 in 3 pieces, the second piece runs from 3 to 6 units past
    // the lip, so its ends should be 0.5 and 1.0 units above it.
    const float a = c.width * static_cast<float>(i) / static_cast<float>(c.pieces);
    const float bx = c.width * static_cast<float>(i + 1) / static_cast<float>(c.pieces);
    const eng::vec3 nearEnd = fillers[i]->position() - half, farEnd = fillers[i]->position() + half;
    EXPECT_NEAR(nearEnd.x, lip.x + a, 0.01f);
    EXPECT_NEAR(nearEnd.y, lip.y + c.rise * a / c.width, 0.01f)
        << "piece " << i + 1 << " at the bike's arrival";
    EXPECT_NEAR(farEnd.y, lip.y + c.rise * bx / c.width, 0.01f)
        << "piece " << i + 1 << " at the bike's arrival";
  }
  rideTo(b, lip.x + c.width + 10);
  EXPECT_EQ(b.holded, RBike::Riding);
  EXPECT_NEAR(b.frontwheel->position().y, lip.y + c.rise + b.wheelradius, 0.1f) << "on the far side";
}

INSTANTIATE_TEST_SUITE_P(
    Fills, GapFill,
    ::testing::Values(FillCase{"ground 40\nfill 5\nground 40\n", 5, 0, 1},
                      FillCase{"ground 40\nfill 9 rise 1.5 pieces 3\nground 40\n", 9, 1.5f, 3},
                      FillCase{"ground 40\nfill 16 rise -2 pieces 4\nground 40\n", 16, -2, 4}));

struct SafetyCase {
  const char* name;
  const char* track;
  const char* piece;
  float stopAt;      // x to stand at, or 0 to ride at the cap
  float seconds;     // s of the ride or of the stand
  float upward = 4;  // units/s up that the bike may reach
};

struct MovingGapPieces : GapPieces, ::testing::WithParamInterface<SafetyCase> {};

// Whatever it rides onto or stands on, no wheel and no body passes into a piece's solid, and the
// bike is never thrown faster than the cap or upward.
TEST_P(MovingGapPieces, NeitherPassThroughNorFlingTheBike) {
  const SafetyCase& c = GetParam();
  RBike& b = ride(c.track);
  const std::vector<eng::Collider2D*> parts = solids(piece(c.piece));
  // Without any solid part the count of points inside would be 0 whatever the bike did.
  ASSERT_FALSE(parts.empty());
  if (c.stopAt > 0) {
    stopAt(b, c.stopAt);
  } else {
    throttle();
  }
  int inside = 0;
  float fastest = 0, upward = 0;
  for (int i = 0; i < c.seconds * 60; ++i) {
    step();
    // The wheels' centres and a point well inside the frame's outline.
    const eng::Object& frame = b.body->object();
    // A wheel that rests on a part touches it with its rim, so its centre gets inside only after
    // sinking in by a whole radius. The third point follows the frame's up direction and so stays
    // in the frame when the bike tilts.
    const eng::vec2 points[] = {b.frontwheel->position(), b.backwheel->position(),
                                eng::vec2(frame.position() + frame.up() * kInsideFrame)};
    for (eng::Collider2D* part : parts)
      for (eng::vec2 point : points) inside += part->overlapsPoint(point);
    fastest = std::max(fastest, glm::length(b.body->velocity()));
    upward = std::max(upward, b.body->velocity().y);
  }
  std::printf("%s: fastest %.2f u/s, upward %.2f u/s, %d frames inside\n", c.name, fastest, upward, inside);
  EXPECT_EQ(inside, 0) << "the bike passed into the piece";
  EXPECT_LT(fastest, RBike::kSpeedCap + 1) << "flung";
  EXPECT_LT(upward, c.upward) << "flung up";
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, MovingGapPieces,
    ::testing::Values(SafetyCase{"TruckAtRest", "ground 30\ntruck 12\nground 40\n", "Truck", 34.2f, 7},
                      SafetyCase{"TruckAtTheCap", "ground 30\ntruck 12\nground 40\n", "Truck", 0, 4},
                      SafetyCase{"LiftAtRest", "ground 30\nlift 4.5 rise 6\nground 40\n", "Lift", 34.1f, 7},
                      SafetyCase{"LiftAtTheCap", "ground 30\nlift 4.5 rise 6\nground 40\n", "Lift", 0, 4},
                      SafetyCase{"FillAtRest", "ground 40\nfill 9 pieces 3\nground 40\n", "GapFill", 44, 3},
                      SafetyCase{"FillAtTheCap", "ground 40\nfill 9 pieces 3\nground 40\n", "GapFill", 0, 5},
                      SafetyCase{"BridgeAtRest", "ground 30\nbridge 12\nground 40\n", "ChainBridge", 37, 3},
                      // Out of the loaded sag at the cap the bike climbs as out of a dip of the same
                      // depth: a hop of a unit, no more.
                      SafetyCase{"BridgeAtTheCap", "ground 30\nbridge 12\nground 40\n", "ChainBridge", 0, 5,
                                 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
  const char* name;
  const char* track;
  const char* piece;
  const char* part;  // what moves
  float stopAt;
};

struct PausedGapPieces : GapPieces, ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausedGapPieces, HoldStillWhileTheGameIsPausedAndGoOnAfter) {
  const PauseCase& c = GetParam();
  RBike& b = ride(c.track);
  stopAt(b, c.stopAt);
  eng::Object& part = *piece(c.piece).findInSubtree(c.part);
  const eng::vec3 start = part.position();
  // Waits up to 10 s for the part to be a unit on its way, so that the pause falls in the middle
  // of its move and not before it starts.
  for (int i = 0; i < 600 && glm::distance(part.position(), start) < 1; ++i) step();
  const eng::vec3 before = part.position();
  engine.time().setTimeScale(0);
  frames(60);
  EXPECT_EQ(part.position(), before) << "it moved while the game was paused";
  engine.time().setTimeScale(1);
  // The lift alone covers 1.2 units in this second, so half a unit tells moving on from standing
  // still with room to spare.
  seconds(1);
  EXPECT_GT(glm::distance(part.position(), before), 0.5f) << "it goes on after the pause";
}

INSTANTIATE_TEST_SUITE_P(Pieces, PausedGapPieces,
                         ::testing::Values(PauseCase{"Truck", "ground 30\ntruck 12\nground 40\n", "Truck",
                                                     "Bed", 34.2f},
                                           PauseCase{"Lift", "ground 30\nlift 4.5 rise 6\nground 40\n",
                                                     "Lift", "Platform", 34.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
