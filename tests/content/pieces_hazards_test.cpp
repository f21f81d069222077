// The rider's hazards on the real campaign bike: the rider's own trigger, wipe-out barriers, the
// carrying ladder, fire jets, pools and the booster pad, each ridden on a built track.
#include <cmath>
#include <string>

#include "content/looks/world_look.h"
#include "content/track/piece_catalogue.h"
#include "content/track/piece_voice.h"
#include "content/track/track_builder.h"
#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/names/object_names.h"
#include "game/ride/camera_volume.h"
#include "game/ride/ragdoll_rider.h"
#include "game/track/material_movers.h"
#include "game/track/rider_contacts.h"
#include "game/track/sine_movers.h"
#include "tests/game/ride_fixture.h"

namespace {

/// Counts the level's fails as the hub hears them.
struct FailCount : eng::Behaviour {
  // A test reads this after the ride to tell one fail from several, which the goingtoFail flag
  // can't show.
  int fails = 0;
  void failed() { ++fails; }
  // The event is static and outlives a single test's objects, so each subscription is paired with
  // the unsubscription in onDisable.
  void onEnable() override { GameController::levelFailEvent.subscribe(*this, &FailCount::failed); }
  void onDisable() override { GameController::levelFailEvent.unsubscribe(*this, &FailCount::failed); }
};

// Must equal the length of the first ground line that ride() writes, since the piece is placed
// where that ground ends.
constexpr float kPieceX = 20;  // units: where the track's piece stands, past a run-up
constexpr float kStartX = 3;   // units: where the bike stands

// Takes the height from the catalogue, so a test that leaves it out of its track line follows a
// changed default. The name must be in the catalogue, because the result of findPiece is
// dereferenced unchecked.
float defaultHeight(const char* piece) { return content::defaultArgs(*content::findPiece(piece))["height"]; }

struct HazardRide : ridetest::RideWorld {
  // Null until ride() sets it, and the same goes for count. The engine owns both objects.
  eng::Object* track = nullptr;
  FailCount* count = nullptr;
  // Remembered at the start, while the rider still hangs under the bike. A piece can take him
  // away, and a search from the bike's set would then no longer find him.
  eng::Ref<eng::Object> rider_;

  // The flag is static, so a crash in one test would otherwise still be set when the next one
  // starts.
  ~HazardRide() override { Menu_Tarnwick::goingtoFail = false; }

  /// Flat ground with `piece` standing at kPieceX, the bike at the start and the level's hub.
  void ride(const std::string& piece, float bikeX = kStartX) {
    // The piece may be empty, which leaves plain ground, or several lines, which puts more than
    // one piece on the track. Only the first then stands at kPieceX.
    const auto file = content::parseTrack(
        "world canyon\nground 20\n" + piece + "\nground 60\nfinish\nground 20\n", "test.track");
    track = &engine.create("Track");
    content::buildTrack(*track, content::layOut(file), content::worldLook(1));
    engine.create("GameController").add<GameController>();
    count = &engine.create("FailCount").add<FailCount>();
    camera();
    bike(bikeX);
    // Has to come after bike(), which makes the set that is searched. A missing trigger is not
    // reported here but by rider(), when a test asks for him.
    if (eng::Object* trigger = bikeSet->findInSubtree("RiderTrigger")) rider_ = trigger->parent();
  }
  // Takes a path as well as a name, such as "Wipeout/Barrier" for a part of a piece.
  eng::Object& piece(const char* name) {
    eng::Object* p = track->find(name);
    if (!p) throw std::runtime_error(std::string("no piece ") + name);
    return *p;
  }
  /// The rider object that the rider's trigger hangs from, wherever he has been taken.
  eng::Object& rider() {
    if (!rider_) throw std::runtime_error("the bike has no rider trigger");
    return *rider_;
  }
  float speed() { return RBike::obj->body->velocity().x; }
};

TEST_F(HazardRide, TheRiderTriggerSitsOnTheRiderWhoSitsOnTheBikeAndAPlainRideLeavesHimThere) {
  ride("");
  eng::Object* trigger = bikeSet->findInSubtree("RiderTrigger");
  ASSERT_NE(trigger, nullptr);
  eng::Object& bikeObject = RBike::obj->object();
  ASSERT_NE(trigger->parent(), nullptr);
  EXPECT_EQ(trigger->parent()->parent(), &bikeObject) << "the rider object sits right under the bike";
  ASSERT_NE(trigger->get<CheckCollider>(), nullptr);
  EXPECT_EQ(trigger->get<CheckCollider>()->_bikearent.get(), &bikeObject);
  auto* shape = trigger->get<eng::Collider3D>();
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(shape->isTrigger);
  press("ForwardInput", 1);
  seconds(4);
  EXPECT_EQ(rider().parent(), &bikeObject) << "nothing of the bike itself sets the trigger off";
  EXPECT_FALSE(Menu_Tarnwick::goingtoFail);
  // Shows that the bike really rode for those seconds, without which the two checks above would
  // prove little.
  EXPECT_GT(speed(), 0.9f * RBike::kSpeedCap);
}

TEST_F(HazardRide, ABarrierAtRiderHeightKnocksTheRiderOffAndFailsTheLevelOnce) {
  ride("wipeout");
  press("ForwardInput", 1);
  seconds(4);
  EXPECT_TRUE(Menu_Tarnwick::goingtoFail);
  // The crash takes the bike's body out of the simulation's forces, so it no longer rolls on.
  EXPECT_TRUE(RBike::obj->body->isKinematic());
  EXPECT_EQ(RBike::obj->holded, RBike::Crashed);
  EXPECT_FALSE(RBike::obj->PhChar->get<RagdollRider>()->held()) << "knocked off, not left seated";
  EXPECT_NEAR(RBike::obj->Hipp->position().x, kPieceX, 2) << "stopped by the barrier, not through it";
  // The rider may touch the barrier more than once as he falls, but the level must fail a single
  // time.
  EXPECT_EQ(count->fails, 1);
}

TEST_F(HazardRide, ARiderWhoWaitsForTheBarrierToRiseRidesUnderIt) {
  ride("wipeout period 8", kPieceX - 8);
  eng::Object& bar = piece("Wipeout/Barrier");
  // The track line sets only the period, so the barrier has its default height, and 2.3 units
  // above that counts as near the top.
  const float top = piece("Wipeout").position().y + defaultHeight("wipeout") + 2.3f;
  // Wait until it is near the top of its swing, then go.
  int waited = 0;
  while (bar.position().y < top && waited++ < 600) step();
  // When the wait runs out, the last test of the condition still adds one, so waited ends at 601
  // and this fails. The 600 steps are 10 s, longer than one swing of 8 s, so a working barrier
  // comes by its top in that time.
  ASSERT_LT(waited, 600) << "the barrier never rose";
  press("ForwardInput", 1);
  // Kept short against the period of 8 s, so that the bike is through while the barrier is still
  // high.
  seconds(1.5f);
  EXPECT_FALSE(Menu_Tarnwick::goingtoFail);
  EXPECT_GT(RBike::obj->object().position().x, kPieceX + 2);
}

TEST_F(HazardRide, ALadderTakesTheRiderOffTheBikeAndCarriesHimWithIt) {
  ride("ladder");
  eng::Object& ladder = piece("Ladder/Ladder");
  press("ForwardInput", 1);
  int steps = 0;
  while (rider().parent() != &ladder && steps++ < 240) step();
  ASSERT_EQ(rider().parent(), &ladder) << "the rider never met the ladder";
  // Taken at the moment of the catch. If he is carried rigidly, the difference between the two
  // positions stays the same however far the ladder goes.
  const eng::vec3 offset = rider().position() - ladder.position();
  const float ladderFrom = ladder.position().x;
  seconds(1.5f);
  EXPECT_NEAR(glm::length(rider().position() - ladder.position() - offset), 0, 1e-3) << "he moves with it";
  // Without this, a ladder that stood still would pass the check above as well.
  EXPECT_GT(std::abs(ladder.position().x - ladderFrom), 0.5f);
  EXPECT_GT(RBike::obj->object().position().x - rider().position().x, 5) << "the bike rolls on without him";
  EXPECT_FALSE(Menu_Tarnwick::goingtoFail);
}

TEST_F(HazardRide, FireJetsFlareAsTheFrontWheelReachesThemAndDoNoHarm) {
  ride("fire count 3");
  std::vector<eng::ParticleSystem*> flames;
  std::vector<float> at;
  for (const auto& child : piece("FireJets").children()) {
    const std::string& name = child->name();
    // Volumes and flames are children of the same piece, and a flame has its volume's name with an
    // "a" added. Names that end in "a" are therefore skipped here and found through their volume
    // instead.
    if (!name.starts_with(names::kFireTriggerPrefix) || name.ends_with("a")) continue;
    eng::Object* flame = track->find("FireJets/" + name + "a");
    ASSERT_NE(flame, nullptr) << name;
    // The two lists are filled together, so flames[k] and at[k] belong to the same jet.
    flames.push_back(flame->get<eng::ParticleSystem>());
    at.push_back(child->position().x);
  }
  ASSERT_EQ(flames.size(), 3u);
  press("ForwardInput", 1);
  // Once set, an entry stays set, so a flame that has died down again before the end of the ride
  // still counts.
  std::vector<bool> flared(flames.size(), false);
  for (int i = 0; i < 240; ++i) {
    step();
    const float front = RBike::obj->frontwheel->position().x;
    for (size_t k = 0; k < flames.size(); ++k) {
      if (flames[k]->alive()) flared[k] = true;
      // The unit of margin leaves the frames around the wheel's arrival unjudged. Earlier than
      // that, a burning jet is an error.
      if (front < at[k] - 1) {
        EXPECT_FALSE(flames[k]->alive()) << "jet " << k << " before the wheel came";
      }
    }
  }
  for (size_t k = 0; k < flames.size(); ++k) EXPECT_TRUE(flared[k]) << "jet " << k;
  EXPECT_FALSE(Menu_Tarnwick::goingtoFail);
  EXPECT_GT(speed(), 0.9f * RBike::kSpeedCap);
}

TEST_F(HazardRide, RidingIntoAPoolCrashesTheRiderOnce) {
  ride("pool length 6");
  press("ForwardInput", 1);
  seconds(4);
  EXPECT_TRUE(Menu_Tarnwick::goingtoFail);
  EXPECT_EQ(count->fails, 1);
  // Read after the full 4 s, so it also shows that the bike did not go on through the water.
  EXPECT_NEAR(RBike::obj->object().position().x, kPieceX + 1, 2) << "where the water begins";
}

TEST_F(HazardRide, TheBoosterPadHandsTheBikeToTheBoosterWhichHoldsItAtTheCapWhateverIsPressed) {
  ride("booster", kPieceX - 4);
  press("ForwardInput", 1);
  seconds(1);
  EXPECT_TRUE(RBike::obj->Isbooster);
  // Both presses use the id 1, so the throttle has to be let go before the same id can hold the
  // brake.
  release(1);
  press("BackwardInput", 1);
  seconds(3);
  EXPECT_TRUE(RBike::obj->Isbooster);
  // Three seconds of braking would have slowed a bike under the player's control well below this.
  EXPECT_GT(speed(), 0.95f * RBike::kSpeedCap) << "the brake does nothing; the pushes hold the cap";
  EXPECT_FALSE(Menu_Tarnwick::goingtoFail);
}

/// A moving piece, and where the bike stands still under its path.
struct MovingCase {
  const char* piece;
  // Used only by the cases at rest. A riding case starts from kStartX whatever stands here.
  float restX;
  bool riding;  // or at rest
};

struct MovingPieces : HazardRide, ::testing::WithParamInterface<MovingCase> {};

TEST_P(MovingPieces, NeitherPassThroughNorFlingTheBike) {
  const MovingCase& c = GetParam();
  ride(c.piece, c.riding ? kStartX : c.restX);
  if (c.riding) press("ForwardInput", 1);
  // Starting values beyond any real height, so the first step replaces both.
  float fastest = 0, lowest = 1e9f, highest = -1e9f;
  // Six seconds are two full periods of 3 s, so a bike at rest meets the piece's whole path twice.
  for (int i = 0; i < 6 * 60; ++i) {
    step();
    fastest = std::max(fastest, glm::length(RBike::obj->body->velocity()));
    const float y = RBike::obj->object().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  EXPECT_LT(fastest, RBike::kSpeedCap + 1);
  // The ground is flat at height 0, so the bike's origin should stay in the narrow band between
  // this limit and the next through the whole run.
  EXPECT_GT(lowest, 0.1f) << "pushed into the ground";
  EXPECT_LT(highest, 1.0f) << "thrown up";
}

INSTANTIATE_TEST_SUITE_P(AtRestAndAtTheCap, MovingPieces,
                         ::testing::Values(MovingCase{"wipeout period 3", kPieceX, false},
                                           MovingCase{"wipeout period 3", kPieceX, true},
                                           MovingCase{"ladder period 3", kPieceX + 4, false},
                                           MovingCase{"ladder period 3", kPieceX + 4, true}));

TEST_F(HazardRide, MovingPiecesStandStillWhileTheGameClockIsStopped) {
  ride("wipeout period 3\nground 10\nladder period 3");
  eng::Object& bar = piece("Wipeout/Barrier");
  eng::Object& ladder = piece("Ladder/Ladder");
  // Lets both pieces get under way before the clock stops.
  seconds(0.5f);
  engine.time().setTimeScale(0);
  const eng::vec3 barAt = bar.position(), ladderAt = ladder.position();
  seconds(2);
  // Compared exactly: with a time scale of 0 not even a small step is allowed.
  EXPECT_EQ(bar.position(), barAt);
  EXPECT_EQ(ladder.position(), ladderAt);
  engine.time().setTimeScale(1);
  seconds(1.5f);  // past the barrier's rest at its lowest
  EXPECT_NE(bar.position(), barAt) << "and go on once it runs again";
  EXPECT_NE(ladder.position(), ladderAt);
}

TEST_F(HazardRide, EachTemplateCarriesWhatItsBehaviourNeeds) {
  content::registerPieces(engine);
  auto made = [&](const char* name) -> eng::Object& { return engine.instantiate(name); };

  eng::Object& wipeout = made("Wipeout");
  eng::Object* bar = wipeout.find("Barrier");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->tag, names::kTagWipeout);
  ASSERT_NE(bar->get<eng::BoxCollider3D>(), nullptr);
  EXPECT_TRUE(bar->get<eng::BoxCollider3D>()->isTrigger);

  eng::Object* ladder = made("Ladder").find("Ladder");
  ASSERT_NE(ladder, nullptr);
  EXPECT_EQ(ladder->tag, names::kTagLadder);
  ASSERT_NE(ladder->get<pingPongMove>(), nullptr);
  EXPECT_TRUE(ladder->get<pingPongMove>()->MakeParent);
  // The end position is an offset here, so its length is the distance travelled, and a length near
  // 0 would be a ladder that stands still.
  EXPECT_GT(glm::length(ladder->get<pingPongMove>()->endPos), 1) << "it travels";
  EXPECT_TRUE(ladder->get<eng::BoxCollider3D>()->isTrigger);

  // Two fire pieces: every volume's flame is found by its own name, not a neighbour's.
  std::vector<std::string> volumes;
  for (eng::Object* fire : {&made("FireJets"), &made("FireJets")})
    for (const auto& child : fire->children())
      if (child->get<Checkcamtrigger>()) {
        volumes.push_back(child->name());
        EXPECT_GE(child->name().size(), 12u);
        EXPECT_TRUE(child->name().starts_with(names::kFireTriggerPrefix));
        // Searches the whole scene and not just this piece. If two pieces shared a name, the
        // second volume could get the first one's flame, which the parent check below would show.
        eng::Object* flame = engine.find(child->name() + "a");
        ASSERT_NE(flame, nullptr) << child->name();
        EXPECT_EQ(flame->parent(), fire);
        // The flame must wait for its volume, or it would burn from the start of the level.
        EXPECT_FALSE(flame->get<eng::ParticleSystem>()->settings.playOnStart);
      }
  ASSERT_EQ(volumes.size(), 4u);
  // Each piece adds two volumes, so entries 0 and 2 are the first volume of either piece.
  EXPECT_NE(volumes[0], volumes[2]);

  eng::Object& pool = made("Pool");
  eng::Object* water = pool.find(names::kWaterTrigger);
  ASSERT_NE(water, nullptr);
  EXPECT_TRUE(water->get<eng::BoxCollider2D>()->isTrigger);
  eng::Object* surface = pool.find("Surface");
  ASSERT_NE(surface, nullptr);
  engine.frame();  // the draw order is set on the surface's first frame
  EXPECT_NE(surface->get<MaterialMover>(), nullptr);
  const eng::Material& water3d = *surface->get<eng::MeshRenderer>()->sharedMaterial();
  EXPECT_NE(water3d.texture, nullptr) << "something to scroll";
  // The queue alone puts the water after the opaque things, since the material is not marked
  // transparent, as the next check shows.
  EXPECT_GT(water3d.queue(), eng::Material::kOpaqueQueue) << "drawn after what stands in it";
  EXPECT_FALSE(water3d.transparent());

  eng::Object& booster = made("Booster");
  EXPECT_EQ(booster.tag, names::kTagBooster);
  EXPECT_NE(booster.get<Checkcamtrigger>(), nullptr);
  EXPECT_TRUE(booster.get<eng::BoxCollider2D>()->isTrigger);
  ASSERT_NE(booster.get<content::pieces::PieceVoice>(), nullptr);
  EXPECT_NE(booster.get<content::pieces::PieceVoice>()->clip, nullptr);
}

}  // namespace
