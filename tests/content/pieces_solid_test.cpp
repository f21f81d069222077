// The pieces that answer 3D contacts, placed from their templates and proved with plain 3D bodies
// that bear the 3D bike's names; and the falling slabs, ridden by the campaign bike.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "content/effects/effect_templates.h"
#include "content/looks/world_look.h"
#include "content/track/piece_catalogue.h"
#include "content/track/piece_voice.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics3d/physics3d.h"
#include "game/names/object_names.h"
#include "game/track/carriers.h"
#include "game/track/collapsing.h"
#include "game/track/contact_movers.h"
#include "game/track/pushers.h"
#include "game/track/relay_triggers.h"
#include "game/track/triggered_movers.h"
#include "tests/game/ride_fixture.h"

namespace {

using eng::Object;
using eng::vec3;

struct SolidPieces : ridetest::RideWorld {
  Object& track = engine.create("Track");

  /// The piece as a track line places it: at `at`, its defaults with `given` over them.
  Object& place(const char* command, std::map<std::string, float> given = {}, vec3 at = vec3(0)) {
    const content::PieceSpec* spec = content::findPiece(command);
    EXPECT_NE(spec, nullptr) << command;
    content::PieceArgs args = content::defaultArgs(*spec);
    for (const auto& [key, value] : given) args.set(key, value);
    Object& root = content::placePiece(track, *spec, args, content::worldLook(1));
    root.setLocalPosition(at, eng::Move::Jump);
    return root;
  }
  Object& part(Object& root, std::string_view name) {
    Object* o = root.findInSubtree(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? *o : root;
  }
  /// Still 3D ground with its top at `top`, from x0 to x1.
  void ground3D(float x0, float x1, float top = 0) {
    Object& g = engine.create("Ground3D");
    g.setPosition({(x0 + x1) / 2, top - 1, 0});
    g.add<eng::BoxCollider3D>().size = {x1 - x0, 2, 3};
  }
  /// A plain body that bears a part of the 3D bike's name, tag and layer: a box, or a wheel.
  Object& rider(std::string_view name, std::string_view tag, vec3 at, bool wheel = false, float mass = 16) {
    Object& o = engine.create(std::string(name));
    o.tag = std::string(tag);
    o.setLayer(layers::kMotorcycle);
    o.setPosition(at);
    o.add<eng::Rigidbody3D>(
        eng::Rigidbody3D::Def{.mass = mass,
                              .continuous = true,
                              .maxAngularVelocity = 60,  // rad/s: a wheel rolls at the cap
                              .freeze = {.pz = true, .rx = !wheel, .ry = true, .rz = !wheel}});
    if (wheel) {
      o.add<eng::SphereCollider3D>().radius = 0.4f;
    } else {
      o.add<eng::BoxCollider3D>().size = {1.6f, 0.8f, 0.6f};
    }
    return o;
  }
  eng::Rigidbody3D& body(Object& o) { return *o.get<eng::Rigidbody3D>(); }
  float y(std::string_view name) { return engine.find(name) ? engine.find(name)->position().y : 0; }
  /// Takes a body away at once, which ends its contacts.
  void liftAway(Object& o) { o.setPosition(o.position() + vec3(0, 40, 0), eng::Move::Jump); }
};

TEST_F(SolidPieces, EveryTemplateIsWiredToWhatItsBehaviourNeedsAndSpeaks) {
  struct Case {
    const char* command;
    std::function<void(Object&)> check;
  };
  const Case cases[] = {
      {"slabs",
       [&](Object& root) {
         int slabs = 0;
         for (const auto& slab : root.children()) {
           auto* fall = slab->findInSubtree("Top") ? slab->find("Top")->get<fallingCube>() : nullptr;
           ASSERT_NE(fall, nullptr) << slab->name();
           EXPECT_FLOAT_EQ(fall->secsToWait, 0.4f);
           EXPECT_NE(slab->find("Top")->get<eng::PolygonCollider2D>(), nullptr);
           EXPECT_NE(slab->get<eng::BoxCollider3D>(), nullptr) << "what falls is the 3D block";
           EXPECT_EQ(slab->get<eng::Rigidbody3D>(), nullptr) << "a slab stands until it is dropped";
           ++slabs;
         }
         EXPECT_EQ(slabs, 5);
       }},
      {"blastbridge",
       [&](Object& root) {
         for (const auto& section : root.children()) {
           auto* bridge = section->get<Bridge>();
           ASSERT_NE(bridge, nullptr) << section->name();
           EXPECT_TRUE(section->get<eng::Rigidbody3D>()->isKinematic());
           EXPECT_TRUE(bridge->effect && bridge->effect->isDescendantOf(*section));
           EXPECT_TRUE(engine.hasTemplate(bridge->Blast)) << bridge->Blast;
         }
       }},
      {"wagonbridge",
       [&](Object& root) {
         auto& wagon = part(root, "Wagon");
         EXPECT_NE(part(wagon, "Skid").get<Collisioncheck>(), nullptr) << "what meets the planks drops them";
         auto* drive = wagon.get<Loopmove>();
         ASSERT_NE(drive, nullptr);
         EXPECT_FALSE(drive->enabled()) << "it waits for the bike";
         ASSERT_EQ(drive->waypoints.size(), 1u);
         EXPECT_NEAR(drive->waypoints[0]->position().x, 12 - 1.6f, 1e-4);
         EXPECT_NE(part(wagon, "Bed").get<enabellift>(), nullptr);
         EXPECT_EQ(engine.findAllWithTag(names::kTagBridge).size(), 12u);
       }},
      {"lift3d",
       [&](Object& root) {
         auto& lift = part(root, "Platform");
         auto* drive = lift.get<Loopmove>();
         ASSERT_NE(drive, nullptr);
         EXPECT_FALSE(drive->enabled());
         EXPECT_FALSE(drive->loop);
         ASSERT_EQ(drive->waypoints.size(), 1u);
         EXPECT_NEAR(glm::distance(drive->waypoints[0]->position(), vec3(6 - 1.5f, 4, 0)), 0, 1e-4);
         EXPECT_NE(lift.get<LiftClass>(), nullptr);
         EXPECT_NE(part(lift, "Deck").get<enabellift>(), nullptr);
         EXPECT_NE(part(lift, "Deck").get<Disablelift>(), nullptr);
       }},
      {"shuttle",
       [&](Object& root) {
         auto* drive = part(root, "Platform").get<Loopmove>();
         ASSERT_NE(drive, nullptr);
         EXPECT_TRUE(drive->loop);
         EXPECT_EQ(drive->waypoints.size(), 2u);
         EXPECT_EQ(part(root, "Deck").get<Disablelift>(), nullptr) << "a shuttle is never put back";
       }},
      {"fillgap",
       [&](Object& root) {
         auto* fill = part(root, "Plate").get<TrackFill2>();
         ASSERT_NE(fill, nullptr);
         EXPECT_EQ(fill->objectToMove.get(), &part(root, "Filler"));
         EXPECT_EQ(fill->refObject.get(), &part(root, "Fill place"));
         EXPECT_EQ(fill->axisToMove, "y");
         EXPECT_NEAR(part(root, "Plate").position().x, -24 + 1, 1e-4)
             << "the plate lies its lead before the gap";
       }},
      {"tiltdeck",
       [&](Object& root) {
         auto* tilt = part(root, "Deck").get<Rotatethistrack>();
         ASSERT_NE(tilt, nullptr);
         EXPECT_EQ(tilt->axisname, "z");
         EXPECT_FLOAT_EQ(tilt->rotationvalue, -5);
       }},
      {"tiltrow",
       [&](Object& root) {
         Object& row = part(root, "Row");
         EXPECT_EQ(row.children().size(), 4u);
         for (const auto& section : row.children()) {
           auto* tilt = section->get<Rotatetrack>();
           ASSERT_NE(tilt, nullptr);
           EXPECT_EQ(tilt->parent.get(), &row);
         }
       }},
      {"springpad",
       [&](Object& root) {
         auto* spring = part(root, "Pad").get<springPush>();
         ASSERT_NE(spring, nullptr);
         EXPECT_TRUE(spring->colOnce);
         EXPECT_GT(spring->totalTime, 0);
       }},
      {"gear",
       [&](Object& root) {
         auto* spin = part(root, "Wheel").get<gearrotate>();
         ASSERT_NE(spin, nullptr);
         EXPECT_TRUE(spin->dirZ && !spin->dirX && !spin->dirY);
         EXPECT_FLOAT_EQ(spin->speed, -1.5f);
       }},
      {"rockfall",
       [&](Object& root) {
         auto* trigger = part(root, "Plate").get<fallingObjectTrigger>();
         ASSERT_NE(trigger, nullptr);
         ASSERT_EQ(trigger->objtoFall.get(), &part(root, "Rocks"));
         EXPECT_EQ(trigger->objtoFall->children().size(), 3u);
       }},
      {"blastwall",
       [&](Object& root) {
         auto* blast = part(root, "Fuse").get<enablerigids>();
         ASSERT_NE(blast, nullptr);
         EXPECT_TRUE(part(root, "Fuse").get<eng::BoxCollider3D>()->isTrigger);
         EXPECT_TRUE(engine.hasTemplate(blast->blasteffect));
         ASSERT_EQ(blast->blastobj.get(), &part(root, "Wall"));
         for (const auto& block : blast->blastobj->children())
           EXPECT_NE(block->get<eng::Collider3D>(), nullptr);
       }},
      {"sparkrail",
       [&](Object& root) {
         Object& rail = part(root, "Rail");
         auto* sparks = rail.get<Particlecreator>();
         ASSERT_NE(sparks, nullptr);
         EXPECT_TRUE(engine.hasTemplate(sparks->effect));
         // Sparks fly from each child: its spark points, and its look at the first of them.
         ASSERT_EQ(rail.children().size(), 4u);
         for (const auto& child : rail.children())
           EXPECT_NEAR(child->position().y, 0.3f, 1e-4) << child->name();
       }},
      {"crusher",
       [&](Object& root) {
         Object& block = part(root, "Block");
         EXPECT_NE(block.get<createcubes>(), nullptr);
         EXPECT_FALSE(block.get<eng::Rigidbody3D>()->isKinematic());
       }},
      {"jumppad", [&](Object& root) { EXPECT_NE(part(root, "Pad").get<Bikejump>(), nullptr); }},
      {"millstone",
       [&](Object& root) {
         EXPECT_NE(part(root, "Stone").get<Resetpos>(), nullptr);
         EXPECT_TRUE(part(root, names::kResetVolume).get<eng::BoxCollider3D>()->isTrigger);
       }},
      {"pendulumplate",
       [&](Object& root) { EXPECT_NE(part(root, "Plate").get<pendulumTrigger>(), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Object& root = place(c.command);
    c.check(root);
    // Each speaks: a voice with a packaged sound, somewhere in the piece.
    std::function<bool(Object&)> voiced = [&](Object& o) {
      if (auto* v = o.get<content::pieces::PieceVoice>(); v && v->clip) return true;
      return std::any_of(o.children().begin(), o.children().end(), [&](const auto& k) { return voiced(*k); });
    };
    EXPECT_TRUE(voiced(root));
    engine.destroy(root);
    frames(1);
  }
}

// The slabs with the campaign bike.

struct Slabs : SolidPieces {
  /// Flat 2D ground to x = 0 and from x = 10 on, the slabs between.
  void gapGround() {
    for (auto [x0, x1] : {std::pair{-200.0f, 0.0f}, std::pair{10.0f, 300.0f}}) {
      Object& g = engine.create("Ground");
      auto& chain = g.add<eng::ChainCollider2D>();
      chain.points = {{x1, 0}, {x0, 0}, {x0, -20}, {x1, -20}};
      chain.material.friction = 1;
    }
    place("slabs", {{"width", 10}});
  }
};

TEST_F(Slabs, ASlabFallsAMomentAfterAWheelTouchesItAndABikeThatStopsFallsWithIt) {
  gapGround();
  camera();
  RBike& b = bike(5);  // at rest, both wheels on the third slab
  const float top = y("Slab3");
  seconds(0.3f);
  EXPECT_NEAR(y("Slab3"), top, 0.01f) << "it holds for the delay";
  EXPECT_NEAR(y("Slab1"), top, 0.01f) << "an untouched slab stands";
  seconds(0.8f);
  EXPECT_LT(y("Slab3"), top - 2);
  EXPECT_NEAR(y("Slab1"), top, 0.01f);
  // Its wheels sink onto the neighbours' edges, and those go too.
  seconds(1.5f);
  EXPECT_LT(b.body->position().y, -3) << "the bike that waited went down with it";
}

TEST_F(Slabs, ABikeAtTheCapCrossesAndTheSlabsFallBehindIt) {
  gapGround();
  camera();
  std::vector<Object*> slabs;
  for (int i = 1; i <= 5; ++i) slabs.push_back(engine.find("Slab" + std::to_string(i)));
  RBike& b = bike(-70);
  press("ForwardInput", 1);
  float lowest = 1, fastest = 0;
  for (int i = 0; i < 8 * 60 && b.body->position().x < 20; ++i) {
    step();
    fastest = std::max(fastest, b.body->velocity().x);
    if (b.body->position().x > -1) lowest = std::min(lowest, b.body->position().y);
  }
  EXPECT_GT(fastest, 0.95f * RBike::kSpeedCap) << "it came at the cap";
  EXPECT_GT(b.body->position().x, 20);
  EXPECT_GT(lowest, -0.2f) << "it never sank with a slab";
  EXPECT_EQ(b.holded, RBike::Riding);
  seconds(1);
  for (size_t i = 0; i < slabs.size(); ++i)
    EXPECT_LT(slabs[i]->position().y, -2) << "slab " << i + 1 << " fell behind it";
  // Nothing catches them: once far below, they are out of play rather than falling for ever.
  seconds(4);
  for (size_t i = 0; i < slabs.size(); ++i)
    EXPECT_FALSE(slabs[i]->activeSelf()) << "slab " << i + 1 << " at y " << slabs[i]->position().y;
}

// The 3D pieces with plain bodies.

TEST_F(SolidPieces, TheLiftCarriesABodyBearingTheBikesNamesUpAndPutsItselfBack) {
  ground3D(-20, 0);
  ground3D(6, 40, 4);
  Object& lift = part(place("lift3d"), "Platform");
  const vec3 start = lift.position();
  Object& bike = rider(names::kBodyTrigger3D, names::kTagPlayer, {1.5f, 0.5f, 0});
  int frame = 0;
  for (; frame < 5 * 60 && lift.position().y < 4 - 1e-3f; ++frame) {
    step();
    if (frame == 30) {
      EXPECT_TRUE(lift.get<Loopmove>()->enabled()) << "the bike's touch starts it";
    }
  }
  EXPECT_NEAR(static_cast<float>(frame) / 60, 5 / 2.5f, 0.15f) << "5 units at 2.5 a second, from the touch";
  frames(30);
  EXPECT_NEAR(bike.position().y, 4.4f, 0.1f) << "the body rode up on it";
  EXPECT_NEAR(bike.position().x - lift.position().x, 0, 0.6f) << "and kept its place on the deck";
  liftAway(bike);
  // It goes back 10 s after the body last left it: at the latest 10 s from now, and no earlier
  // than 10 s after it arrived (where the body may have lifted off it for a moment).
  seconds(9.4f);
  EXPECT_NEAR(lift.position().y, 4, 1e-3);
  seconds(0.7f);
  EXPECT_NEAR(glm::distance(lift.position(), start), 0, 1e-3) << "10 s after the bike left, it is back";
}

TEST_F(SolidPieces, ABridgeSectionBlastsAwayAsTheRearWheelLeavesItAndStandsAgain) {
  Object& root = place("blastbridge");
  Object& first = part(root, "Section 1");
  const vec3 start = first.position();
  const float second = part(root, "Section 2").position().y;
  Object& wheel = rider(names::kRearWheel3D, names::kTagRearwheel, start + vec3(0, 0.45f, 0), true, 4);
  seconds(0.5f);
  EXPECT_NEAR(first.position().y, start.y, 1e-3) << "a wheel on it holds it";
  liftAway(wheel);
  seconds(0.3f);
  EXPECT_NE(engine.find(std::string(content::kDebrisBlast) + "(Clone)"), nullptr) << "the blast shows";
  seconds(1);
  EXPECT_LT(first.position().y, start.y - 3);
  EXPECT_NEAR(part(root, "Section 2").position().y, second, 1e-3) << "only the section it left";
  seconds(5.3f);
  EXPECT_NEAR(glm::distance(first.position(), start), 0, 1e-3);
  EXPECT_TRUE(body(first).isKinematic());
  EXPECT_EQ(engine.find(std::string(content::kDebrisBlast) + "(Clone)"), nullptr) << "the blast is gone";
}

TEST_F(SolidPieces, TheWagonRollsAcrossOnceTouchedAndThePlanksItLeavesFall) {
  Object& root = place("wagonbridge");
  Object& wagon = part(root, "Wagon");
  rider(names::kBodyTrigger3D, names::kTagPlayer, {1.6f, 1.1f, 0});
  seconds(3);  // 8.8 units at 5 a second
  EXPECT_NEAR(wagon.position().x, 12 - 1.6f, 0.1f);
  EXPECT_LT(y("Plank 1"), -3) << "the first plank it left fell";
  EXPECT_LT(y("Plank 6"), -1);
  EXPECT_NEAR(y("Plank 12"), 0, 1e-3) << "the planks under it stand";
}

TEST_F(SolidPieces, ThePadsThrowABody) {
  // The spring pad rises its 10 units with what stands on it.
  ground3D(3, 30, 9.5f);
  place("springpad");
  Object& lifted = rider(names::kBodyTrigger3D, names::kTagPlayer, {1.5f, 0.5f, 0});
  float highest = 0;
  for (int i = 0; i < 4 * 60; ++i, step()) highest = std::max(highest, lifted.position().y);
  EXPECT_GT(highest, 9.5f);
  EXPECT_NEAR(part(track, "Pad").position().y, 10, 0.01f);

  // The jump pad pushes what touched it up for 3 s.
  ground3D(-20, 60);
  place("jumppad", {}, {40, 0, 0});
  Object& thrown = rider(names::kFrontWheel3D, names::kTagFrontwheel, {41.2f, 0.7f, 0}, true, 16);
  highest = 0;
  for (int i = 0; i < 4 * 60; ++i, step()) highest = std::max(highest, thrown.position().y);
  EXPECT_GT(highest, 20) << "thrown high";
  RecordProperty("jump pad height", std::to_string(highest));
}

TEST_F(SolidPieces, TouchesSetOffTheFallingBlastingSparkingAndFillingPieces) {
  ground3D(-30, 0);
  // Rocks drop onto the line 0.4 s after a wheel touches the plate.
  Object& rocks = part(place("rockfall", {}, {-25, 0, 0}), "Rocks");
  rider(names::kFrontWheel3D, "Untagged", {-24.2f, 0.45f, 0}, true, 4);
  seconds(0.35f);
  for (const auto& rock : rocks.children()) EXPECT_EQ(rock->get<eng::Rigidbody3D>(), nullptr);
  seconds(1.5f);
  for (const auto& rock : rocks.children()) EXPECT_LT(rock->position().y, 1.5f) << "it fell to the line";

  // The wall is blown up a second after the front wheel passes its fuse.
  Object& wall = part(place("blastwall", {}, {-16, 0, 0}), "Wall");
  rider("Front", names::kTagFrontwheel, {-16, 6.5f, 0}, true, 4);  // falls through the fuse
  seconds(0.9f);
  EXPECT_EQ(wall.children().front()->get<eng::Rigidbody3D>(), nullptr);
  seconds(0.4f);
  for (const auto& block : wall.children()) EXPECT_GT(block->get<eng::Rigidbody3D>()->velocity().y, 2);

  // The rail showers sparks from each of its points when touched.
  place("sparkrail", {}, {-10, 0, 0});
  rider(names::kRearWheel3D, "Untagged", {-7, 0.9f, 0}, true, 4);
  seconds(0.5f);
  int showers = 0;
  for (const auto& o : engine.roots()) showers += o->name() == std::string(content::kSparkShower) + "(Clone)";
  EXPECT_GE(showers, 4);
  EXPECT_EQ(showers % 4, 0) << "a shower at each point, for each touch";

  // The deck rises from the gap to fill it, when the plate before it is touched.
  Object& fill = place("fillgap", {{"lead", 12}}, {14, 0, 0});
  rider(names::kFrontWheel3D, "Untagged", {3, 0.5f, 0}, true, 4);
  seconds(1.3f);
  EXPECT_NEAR(glm::distance(part(fill, "Filler").position(), part(fill, "Fill place").position()), 0, 1e-3);

  // The pendulum plate opens the gate for good.
  pendulumTrigger::canMovePend = false;
  place("pendulumplate", {}, {-28, 0, 0});
  rider(names::kRearWheel3D, "Untagged", {-27.2f, 0.5f, 0}, true, 4);
  seconds(0.3f);
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  pendulumTrigger::canMovePend = false;
}

TEST_F(SolidPieces, TheDecksTipUnderTheRearWheelAndLevelTenSecondsAfterItLeaves) {
  for (bool row : {false, true}) {
    const char* command = row ? "tiltrow" : "tiltdeck";
    SCOPED_TRACE(command);
    Object& root = place(command, {}, {row ? 20.0f : 0.0f, 0, 0});
    // Of a row, the last section, whose start the whole row goes back to.
    Object& deck = row ? *part(root, "Row").children().back() : part(root, "Deck");
    const float angle = content::defaultArgs(*content::findPiece(command))["angle"];
    Object& wheel =
        rider(names::kRearWheel3D, names::kTagRearwheel, deck.position() + vec3(0, 0.45f, 0), true, 4);
    auto tilt = [](const Object& o) { return glm::degrees(glm::roll(o.rotation())); };
    seconds(1);
    EXPECT_NEAR(tilt(deck), angle, 0.2f);
    if (row) {
      for (const auto& section : part(root, "Row").children()) EXPECT_NEAR(tilt(*section), angle, 0.2f);
    }
    liftAway(wheel);
    seconds(9.5f);
    EXPECT_NEAR(tilt(deck), angle, 0.2f);
    seconds(0.6f);
    EXPECT_NEAR(tilt(deck), 0, 0.01f);
  }
}

TEST_F(SolidPieces, TheGearTurnsTheCrusherDropsAgainAndTheMillstoneRollsAgain) {
  Object& gear = part(place("gear", {}, {-40, 0, 0}), "Wheel");
  ground3D(-10, 40);
  Object& crusher = part(place("crusher", {}, {-6, 0, 0}), "Block");
  const float high = crusher.position().y;
  Object& stone = part(place("millstone", {}, {4, 0, 0}), "Stone");
  frames(57);
  EXPECT_NEAR(crusher.position().y, 0.55f, 0.1f) << "it dropped onto the line";
  frames(4);
  EXPECT_GT(crusher.position().y, high - 0.2f) << "a second in it is hauled up again";
  EXPECT_NEAR(glm::degrees(glm::roll(gear.rotation())), -1.5f * 61, 0.1f) << "1.5 degrees a frame";
  int resets = 0;
  float was = stone.position().x, fastest = 0;
  for (int i = 0; i < 12 * 60; ++i, step()) {
    if (stone.position().x > was + 10) ++resets;
    was = stone.position().x;
    fastest = std::max(fastest, std::abs(body(stone).velocity().x));
    ASSERT_GT(stone.position().x, 4) << "never past the reset volume";
  }
  EXPECT_GE(resets, 2) << "the stone keeps coming";
  EXPECT_LT(fastest, 14) << "and comes no faster each time";
  RecordProperty("millstone fastest", std::to_string(fastest));
}

// Moving pieces never let a body through and never fling it: one at rest on the piece as it
// moves, and one that arrives along the line at the bike's top speed.
TEST_F(SolidPieces, AMovingPieceNeitherLetsABodyThroughNorFlingsItAtRestOrAtTheCap) {
  constexpr float kCap = 17;     // units/s, the bikes' top speed
  constexpr float kThrow = 5;    // units/s up that a seam may give a wheel at the cap
  constexpr float kApart = 200;  // units between the cases, so no case's debris meets another's body
  struct Case {
    const char* command;
    float width, rise;   // of the gap it opens; 0 for a piece on the line
    float extra;         // units/s that the piece's own motion may add
    bool spans;          // the whole gap is ridden over it (a platform is not: it carries)
    bool still = false;  // it can be stood still ("speed" 0), to tell its shape's kick from its motion's
  };
  const Case cases[] = {
      {"lift3d", 6, 4, 3, false},    {"shuttle", 8, 0, 3.5f, false}, {"wagonbridge", 12, 0, 5.5f, true},
      {"tiltdeck", 6, 0, 2, true},   {"tiltrow", 8, 0, 2, true},     {"blastbridge", 9, 0, 1, true},
      {"gear", 0, 0, 3, true, true},
  };
  struct Run {
    float along = 0, upward = 0, lowest = 1e9f;  // units/s, units/s, units
    vec3 end{0};                                 // from the piece's root
  };
  float x = 0;
  // One body on a fresh stretch of line with the piece, for 4 s.
  auto ride = [&](const Case& c, std::map<std::string, float> given, bool atCap) {
    x += kApart;
    Object& root = place(c.command, std::move(given), {x, 0, 0});
    const float far = c.width > 0 ? c.width : 3.2f;
    if (c.width > 0) ground3D(x - 40, x, 0);
    ground3D(x + (c.width > 0 ? c.width : -40), x + far + 60, c.rise);
    // A wheel comes at the cap; at rest, a body that does not roll stands on the piece.
    Object& o = rider(names::kRearWheel3D, names::kTagRearwheel,
                      vec3(x, 0, 0) + (atCap ? vec3(-8, 0.41f, 0) : vec3(1.4f, 1.0f, 0)), atCap);
    step();
    if (atCap) {
      body(o).setVelocity({kCap, 0, 0});
      body(o).setAngularVelocity({0, 0, -kCap / 0.4f});  // rolling, as a driven wheel does
    }
    Run run;
    for (int i = 0; i < 4 * 60; ++i, step()) {
      run.along = std::max(run.along, std::abs(body(o).velocity().x));
      run.upward = std::max(run.upward, body(o).velocity().y);
      const float at = o.position().x - x;
      if (at > 0.3f && at < far - 0.3f) run.lowest = std::min(run.lowest, o.position().y);
    }
    run.end = o.position() - vec3(x, 0, 0);
    engine.destroy(root);
    engine.destroy(o);
    return run;
  };
  for (const Case& c : cases)
    for (bool atCap : {false, true}) {
      SCOPED_TRACE(std::string(c.command) + (atCap ? " at the cap" : " at rest"));
      const float far = c.width > 0 ? c.width : 3.2f;
      // A piece whose shape is a bump in the line throws a wheel as much standing still.
      const float bump = atCap && c.still ? ride(c, {{"speed", 0}}, true).upward : 0;
      const Run run = ride(c, {}, atCap);
      const float start = atCap ? kCap : 0;
      EXPECT_LT(run.along, start + c.extra + 2) << "flung along";
      EXPECT_LT(run.upward, std::max(kThrow, bump) + c.extra) << "flung up";
      RecordProperty(std::string(c.command) + (atCap ? " cap" : " rest") + " upward",
                     std::to_string(run.upward));
      if (c.spans || !atCap) {
        EXPECT_GT(run.lowest, -0.5f) << "through the deck";
      }
      if (atCap && c.spans) {
        EXPECT_GT(run.end.x, far) << "it got across";
      }
      if (!atCap) {
        EXPECT_GT(run.end.y, -0.5f) << "it is still up";
      }
    }
}

}  // namespace
