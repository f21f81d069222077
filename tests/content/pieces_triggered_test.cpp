// The pieces that a relay or a touch sets moving, ridden by the real campaign bike: each template
// wires its mover, each gap filler is in place before a bike at the speed cap reaches it, the drop
// falls under a slow bike, the steps shift under it, and no moving piece passes through the bike or
// flings it, at rest or at the cap, or moves while the game is paused.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/looks/world_look.h"
#include "content/track/piece_catalogue.h"
#include "content/track/piece_voice.h"
#include "content/track/track_builder.h"
#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "engine/tween/tween_path.h"
#include "game/names/object_names.h"
#include "game/track/contact_movers.h"
#include "game/track/relay_triggers.h"
#include "game/track/triggered_movers.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

constexpr float kCap = RBike::kSpeedCap;
constexpr float kApproach = 40;  // units of ground before a piece

template <class T>
std::vector<T*> allIn(const eng::Object& top) {
  std::vector<T*> out;
  std::function<void(const eng::Object&)> walk = [&](const eng::Object& o) {
    for (const auto& c : o.components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : o.children()) walk(*child);
  };
  walk(top);
  return out;
}

/// What a ride past a piece showed.
struct Watch {
  float topSpeed = 0;     // units/s of the bike's body
  float topClimb = 0;     // units/s upward
  float topSideways = 0;  // units/s along x, either way
  bool passedThrough = false;
  bool crashed = false;
  float lowest = 1e9f;     // of the body, units
  float furthest = -1e9f;  // of the body, units
};

struct TriggeredPieces : RideWorld {
  eng::Object* level = nullptr;

  /// A level of `approach` units of ground, then `piece`, then ground: the piece's root at x =
  /// `approach` for a piece across a gap.
  eng::Object& track(const std::string& piece, float approach = kApproach) {
    const std::string text = "world canyon\nground " + std::to_string(approach) + "\n" + piece +
                             "\nground 60\nfinish\nground 30\n";
    const content::TrackLayout layout = content::layOut(content::parseTrack(text, "test.track"));
    level = &engine.create("Level");
    content::buildTrack(*level, layout, content::worldLook(1));
    frames(2);  // the pieces start before the bike comes
    return *level->find(content::findPiece(firstWord(piece))->templateName);
  }
  static std::string firstWord(const std::string& s) { return s.substr(0, s.find(' ')); }

  /// The bike at the cap, throttle held, with its front wheel `before` units short of `x`.
  RBike& atCap(float x, float before) {
    RBike& b = bike(x - before - 0.85f);
    for (eng::Rigidbody2D* body : {b.body.get(), b.frontwheel.get(), b.backwheel.get()})
      body->setVelocity({kCap, 0});
    press("ForwardInput", 1);
    return b;
  }

  /// Rides for `seconds`, watching the bike against every solid part of `piece` that moves.
  Watch watch(const eng::Object& piece, float seconds, const std::function<void()>& each = {}) {
    std::vector<eng::Collider2D*> solids;
    for (eng::Collider2D* c : allIn<eng::Collider2D>(piece))
      if (!c->isTrigger && c->attachedBody()) solids.push_back(c);
    Watch w;
    RBike& b = *RBike::obj.get();
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      step();
      const eng::vec2 v = b.body->velocity();
      w.topSpeed = std::max(w.topSpeed, glm::length(v));
      w.topClimb = std::max(w.topClimb, v.y);
      w.topSideways = std::max(w.topSideways, std::abs(v.x));
      w.lowest = std::min(w.lowest, b.body->position().y);
      w.furthest = std::max(w.furthest, b.body->position().x);
      w.crashed = w.crashed || b.holded != RBike::Riding;
      for (eng::Rigidbody2D* wheel : {b.frontwheel.get(), b.backwheel.get()})
        for (eng::Collider2D* c : solids)
          w.passedThrough = w.passedThrough || c->overlapsPoint(wheel->position());
      if (each) each();
    }
    return w;
  }
  float frontX() const { return RBike::obj->frontwheel->position().x; }
};

/// The number after `key` in a track line, or 0.
float numberAfter(const std::string& line, const std::string& key) {
  const size_t at = line.find(" " + key + " ");
  return at == std::string::npos ? 0 : std::stof(line.substr(at + key.size() + 2));
}

const eng::Object& child(const eng::Object& piece, std::string_view name) {
  // Below the piece's root, which bears its template's name.
  const eng::Object* o = nullptr;
  for (const auto& c : piece.children())
    if (!o) o = c->findInSubtree(name);
  if (!o) throw std::runtime_error("no " + std::string(name) + " under " + piece.name());
  return *o;
}

TEST_F(TriggeredPieces, EachTemplateWiresItsMoverToWhatStartsIt) {
  struct Case {
    const char* line;
    std::function<void(const eng::Object&)> check;
  };
  auto relayAims = [](const eng::Object& piece, const char* mover) {
    const auto* relay = child(piece, "Relay").get<Checktriggeraction>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->Refobj.get(), &child(piece, mover)) << piece.name();
  };
  const Case cases[] = {
      {"cart speed 6",
       [&](const eng::Object& p) {
         relayAims(p, "Cart");
         const auto* push = child(p, "Cart").get<Movefwd>();
         EXPECT_FLOAT_EQ(push->Maxspeed, 6);
         EXPECT_NE(child(p, std::string(names::kPushTrack)).get<eng::PolygonCollider2D>(), nullptr);
       }},
      {"slider 5 delay 0.5",
       [&](const eng::Object& p) {
         relayAims(p, "Slider");
         const auto* move = child(p, "Slider").get<Simplemove>();
         EXPECT_EQ(move->Axisname, "y");
         EXPECT_FLOAT_EQ(move->Valuetomove, 0);
         EXPECT_FLOAT_EQ(move->delayvalue, 0.5f);
       }},
      {"hopper 5 count 3",
       [&](const eng::Object& p) {
         relayAims(p, "Hopper");
         const auto* hop = child(p, "Hopper").get<Moveinpath>();
         EXPECT_TRUE(hop->Ismove);
         EXPECT_EQ(hop->Pointmove.get(), &child(p, "Hop goal"));
         EXPECT_EQ(hop->Movepos.size(), 3u);
       }},
      {"hopper 5 path 1",
       [&](const eng::Object& p) {
         const auto* hop = child(p, "Hopper").get<Moveinpath>();
         EXPECT_FALSE(hop->Ismove);
         const auto* path = child(p, "Hop path").get<eng::TweenPath>();
         ASSERT_NE(path, nullptr);
         EXPECT_EQ(path->pathName(), hop->Pathstring);
       }},
      {"turner 4 time 1.5",
       [&](const eng::Object& p) {
         relayAims(p, "Turner");
         const auto* turn = child(p, "Turner").get<Rotatobjectto>();
         EXPECT_FLOAT_EQ(turn->Timetofinish, 1.5f);
         EXPECT_FLOAT_EQ(turn->Anglevalue, 0);
         EXPECT_NEAR(eng::eulerAngles(child(p, "Turner").rotation()).z, 80, 0.01f) << "it waits raised";
       }},
      {"turner 4 ease 1",
       [&](const eng::Object& p) {
         const auto* sensor = child(p, "Turn sensor").get<Color_Obj_Trigger>();
         EXPECT_EQ(sensor->Refobj.get(), &child(p, "Turner"));
         EXPECT_FALSE(sensor->isRoller);
         const auto* turn = child(p, "Turner").get<ColorPath_Rotate>();
         EXPECT_EQ(turn->Posi, "z");
         EXPECT_FLOAT_EQ(turn->Toval, 0);
         EXPECT_EQ(child(p, "Turner").get<Rotatobjectto>(), nullptr);
       }},
      {"drop 5 blocks 5",
       [&](const eng::Object& p) {
         relayAims(p, "Blocks");
         EXPECT_EQ(child(p, "Blocks").get<Enablegravity>()->allrigids.size(), 5u);
       }},
      {"roller 2",
       [&](const eng::Object& p) {
         const auto* letGo = child(p, "Let go").get<Color_Obj_Trigger>();
         EXPECT_TRUE(letGo->isRoller);
         EXPECT_EQ(letGo->Refobj.get(), &child(p, "Roller"));
         EXPECT_TRUE(child(p, "Roller").get<eng::Rigidbody2D>()->isKinematic()) << "held until let go";
       }},
      {"steps 4 plates 4 shift 0.5",
       [&](const eng::Object& p) {
         for (int i = 1; i <= 4; ++i) {
           const eng::Object& plate = child(p, "Step " + std::to_string(i));
           EXPECT_EQ(plate.tag, "moveObj");
           EXPECT_EQ(plate.get<steps>()->objectToMove.get(), &plate);
           EXPECT_FLOAT_EQ(plate.get<steps>()->xPos, 0.5f);
         }
       }},
      {"glide 5 rate 4",
       [&](const eng::Object& p) {
         const auto* glide = child(p, "Glide sensor").get<AngleRotateTrigger>();
         EXPECT_EQ(glide->objectToMove.get(), &child(p, "Glider"));
         EXPECT_EQ(glide->targetObj.get(), &child(p, "Glide goal"));
         EXPECT_FLOAT_EQ(glide->duration, 4);
       }},
      {"glide 5 stop 1",
       [&](const eng::Object& p) {
         const eng::Object& sensor = child(p, "Glide sensor");
         const auto* glide = sensor.get<circleComponent1>();
         ASSERT_NE(glide, nullptr);
         EXPECT_EQ(sensor.parent(), &child(p, "Glider")) << "it glides its parent";
         EXPECT_EQ(sensor.tag, names::kTagMoveObj) << "toward its target itself";
         EXPECT_EQ(glide->targetObj.get(), &child(p, "Glide goal"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    eng::Object& piece = track(c.line);
    frames(2);
    c.check(piece);
    // Every piece speaks as it starts, with a clip that is packaged.
    const auto voices = allIn<content::pieces::PieceVoice>(piece);
    ASSERT_FALSE(voices.empty());
    for (const auto* v : voices) EXPECT_NE(v->clip, nullptr);
    engine.destroy(*level);
    frames(1);
  }
}

TEST_F(TriggeredPieces, AGapFillerIsInPlaceWhenABikeAtTheCapReachesTheLipAndCarriesItOver) {
  struct Case {
    const char* line;
    const char* mover;
  } cases[] = {
      {"slider 5", "Slider"},
      {"slider 9 rise 1", "Slider"},
      {"hopper 5", "Hopper"},
      {"hopper 5 time 1.5", "Hopper"},  // its relay stands further out for a slower travel
      {"hopper 5 path 1", "Hopper"},
      {"turner 4", "Turner"},
      {"turner 8 rise -1 time 2", "Turner"},
      {"glide 5", "Glider"},
      {"glide 5 delay 1 rate 1.5", "Glider"},
      {"turner 4 ease 1", "Turner"},
      {"glide 5 stop 1", "Glider"},
  };
  constexpr float kLongApproach = 70;  // units: room for the furthest relay
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    eng::Object& piece = track(c.line, kLongApproach);
    const eng::Object& mover = child(piece, c.mover);
    const eng::vec3 lip = piece.position();
    atCap(lip.x, kLongApproach - 6);
    float topAtLip = 1e9f, angleAtLip = 0;
    const Watch w = watch(piece, 5.5f, [&] {
      if (topAtLip == 1e9f && frontX() >= lip.x) {
        topAtLip = mover.position().y;
        angleAtLip = std::remainder(eng::eulerAngles(mover.rotation()).z, 360.0f);
      }
    });
    // In place, the deck's top edge runs from lip to lip; the turner's origin is its hinge.
    const float rise = numberAfter(c.line, "rise"),
                width = std::stof(std::string(c.line).substr(std::string(c.line).find(' ')));
    const bool hinged = std::string(c.mover) == "Turner";
    EXPECT_NEAR(topAtLip, lip.y + (hinged ? 0 : rise / 2), 0.12f);
    EXPECT_NEAR(angleAtLip, std::atan2(rise, width) * 57.29578f, 1.5f);
    EXPECT_FALSE(w.passedThrough);
    EXPECT_FALSE(w.crashed);
    EXPECT_LE(w.topSpeed, kCap + 1.5f) << "flung";
    EXPECT_GT(w.furthest, lip.x + 15) << "rode on past the far lip";
    release(1);
    engine.destroy(*level);
    engine.destroy(*bikeSet->parent());
    frames(1);
  }
}

TEST_F(TriggeredPieces, TheDropBlocksHoldAFastBikeAndFallUnderASlowOne) {
  struct Case {
    float speed;  // units/s as the front wheel reaches the near lip
    bool throttle;
    bool falls;
  } cases[] = {{kCap, true, false}, {3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    eng::Object& piece = track("drop 5");
    const eng::vec3 lip = piece.position();
    RBike& b = bike(lip.x - 0.2f - 0.85f);
    for (eng::Rigidbody2D* body : {b.body.get(), b.frontwheel.get(), b.backwheel.get()})
      body->setVelocity({c.speed, 0});
    if (c.throttle) press("ForwardInput", 1);
    const Watch w = watch(piece, 3);
    EXPECT_TRUE(child(piece, "Relay").get<Checktriggeraction>()->Isaction);
    EXPECT_EQ(w.lowest < lip.y - 2, c.falls) << "lowest " << w.lowest;
    EXPECT_EQ(w.crashed, c.falls);
    EXPECT_LT(child(piece, "Block 1").position().y, lip.y - 5) << "the blocks fell, fast bike or slow";
    release(1);
    engine.destroy(*level);
    engine.destroy(*bikeSet->parent());
    frames(1);
  }
}

TEST_F(TriggeredPieces, TheStepsShiftForwardUnderTheBikeOnceEachAndCloseTheHoleBeforeTheFarLip) {
  eng::Object& piece = track("steps 4 rise 0.6 plates 3 shift 0.6");
  const eng::vec3 lip = piece.position();
  std::vector<float> before;
  for (int i = 1; i <= 3; ++i) before.push_back(child(piece, "Step " + std::to_string(i)).position().x);
  RBike& b = bike(lip.x - 3 - 0.85f);
  for (eng::Rigidbody2D* body : {b.body.get(), b.frontwheel.get(), b.backwheel.get()})
    body->setVelocity({6, 0});
  press("ForwardInput", 1);
  const Watch w = watch(piece, 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(child(piece, "Step " + std::to_string(i)).position().x, before[i - 1] + 0.6f, 1e-3) << i;
  const eng::Object& last = child(piece, "Step 3");
  const float lastEnd =
      last.position().x + last.find("Deck")->parent()->get<eng::BoxCollider2D>()->size.x / 2;
  EXPECT_NEAR(lastEnd, lip.x + 4 - 0.05f, 0.03f) << "the far hole closed";
  EXPECT_FALSE(w.crashed);
  EXPECT_FALSE(w.passedThrough);
  EXPECT_GT(w.furthest, lip.x + 8);
}

TEST_F(TriggeredPieces, TheCartRunsAheadOnItsRailAndTheBikeAtTheCapLeavesItsLipInTheAir) {
  eng::Object& piece = track("cart", kApproach);
  const eng::Object& cart = child(piece, "Cart");
  const float cartStart = cart.position().x;
  RBike& b = atCap(piece.position().x, 20);
  float air = 0, longestAir = 0, meetAt = 0;
  const Watch w = watch(piece, 5, [&] {
    air = (!b.frontTouches() && !b.backTouches()) ? air + 1.0f / 60 : 0;
    longestAir = std::max(longestAir, air);
    if (meetAt == 0 && frontX() > cart.position().x) meetAt = cart.position().x - cartStart;
  });
  EXPECT_GT(meetAt, 1) << "set off before the bike came";
  EXPECT_GT(longestAir, 0.3f) << "thrown off the cart's lip";
  EXPECT_FALSE(w.crashed);
  EXPECT_GT(w.furthest, piece.position().x + 40);
  EXPECT_LT(glm::length(cart.get<eng::Rigidbody2D>()->velocity()), 0.1f) << "stopped";
  const auto* buffer = child(piece, "Buffer").get<eng::BoxCollider2D>();
  EXPECT_NEAR(cart.position().x + 3, piece.position().x + buffer->offset.x - buffer->size.x / 2, 0.05f)
      << "against its buffer";
  EXPECT_NEAR(cart.position().y, piece.position().y + 0.25f, 0.05f) << "on its rail";
}

TEST_F(TriggeredPieces, TheRollerLodgesInItsDitchBeforeABikeAtTheCapArrivesAndIsRiddenOver) {
  eng::Object& piece = track("roller 2");
  const eng::Object& log = child(piece, "Roller");
  const eng::vec3 lip = piece.position();
  atCap(lip.x, kApproach - 6);
  eng::vec3 atArrival{0};
  const Watch w = watch(piece, 3, [&] {
    if (atArrival == eng::vec3(0) && frontX() >= lip.x - 1) atArrival = log.position() - lip;
  });
  const float radius = log.get<eng::CircleCollider2D>()->radius;
  EXPECT_NEAR(atArrival.x, 1, 0.15f);
  EXPECT_NEAR(atArrival.y + radius, 0, 0.05f) << "its top on the line";
  EXPECT_NEAR(log.position().x - lip.x, 1, 0.15f) << "still there after the bike";
  EXPECT_FALSE(w.crashed);
  EXPECT_GT(w.furthest, lip.x + 15);
}

/// How far the piece's furthest-moved body went from where it stood.
/// A turn counts a unit for every ten degrees.
float travelled(const std::vector<eng::Rigidbody2D*>& bodies, const std::vector<eng::vec3>& from) {
  float most = 0;
  for (size_t i = 0; i < bodies.size(); ++i) {
    const eng::vec3 now(bodies[i]->position(), bodies[i]->rotation() / 10);
    most = std::max(most, glm::distance(now, from[i]));
  }
  return most;
}

TEST_F(TriggeredPieces, NoMovingPieceFlingsTheBikeOrPassesThroughItAtRestOrAtTheCap) {
  struct Case {
    const char* line;
    float restAt;         // units past the piece's root where the front wheel stands at rest
    const char* starter;  // the volume that sets it off, moved onto the resting front wheel
    float climb;          // units/s upward that the piece may give the bike at the cap
  } cases[] = {
      {"cart", 6, "Relay", 5},  // at rest behind the cart; at the cap thrown off its lip
      {"slider 5", -0.5f, "Relay", 1.5f},
      {"hopper 5", -0.5f, "Relay", 1.5f},
      {"hopper 5 path 1", -0.5f, "Relay", 1.5f},
      {"turner 4", -0.5f, "Relay", 1.5f},
      {"drop 5", 2.5f, "Relay", 1.5f},  // at rest on the blocks, which fall with it
      {"roller 2", -0.5f, "Let go", 1.5f},
      {"steps 4", 2.85f, nullptr, 1.5f},  // at rest across two plates, which shift at the touch
      {"glide 5", -0.5f, "Glide sensor", 1.5f},
  };
  for (const Case& c : cases) {
    for (const bool rest : {true, false}) {
      SCOPED_TRACE(std::string(c.line) + (rest ? " at rest" : " at the cap"));
      eng::Object& piece = track(c.line);
      const float x = piece.position().x;
      std::vector<eng::Rigidbody2D*> bodies = allIn<eng::Rigidbody2D>(piece);
      std::vector<eng::vec3> from;
      for (auto* b : bodies) from.push_back(eng::vec3(b->position(), b->rotation() / 10));
      if (rest) {
        bike(x + c.restAt - 0.85f);
        frames(30);
      } else {
        atCap(x, kApproach - 6);
      }
      if (rest && c.starter) {
        const eng::vec2 wheel = RBike::obj->frontwheel->position();
        const_cast<eng::Object&>(child(piece, c.starter)).setPosition({wheel.x, wheel.y, 0}, eng::Move::Jump);
      }
      if (rest) {
        // Set going, then paused: nothing of the piece moves until the game runs again.
        frames(12);
        std::vector<eng::vec3> paused;
        for (auto* b : bodies) paused.push_back(eng::vec3(b->position(), b->rotation() / 10));
        engine.time().setTimeScale(0);
        frames(40);
        EXPECT_LT(travelled(bodies, paused), 1e-4f) << "moved while paused";
        engine.time().setTimeScale(1);
      }
      const Watch w = watch(piece, rest ? 2.5f : 4);
      EXPECT_GT(travelled(bodies, from), 0.3f) << "the piece moved";
      EXPECT_FALSE(w.passedThrough);
      if (rest) {
        EXPECT_LT(w.topSideways, 3) << "flung from rest";
        EXPECT_LT(w.topClimb, 1) << "flung from rest";
      } else {
        EXPECT_LE(w.topSpeed, kCap + 1.5f) << "flung";
        EXPECT_LE(w.topClimb, c.climb) << "flung";
        EXPECT_FALSE(w.crashed);
      }
      release(1);
      engine.destroy(*level);
      engine.destroy(*bikeSet->parent());
      frames(1);
    }
  }
}

}  // namespace
