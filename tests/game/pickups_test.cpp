// The track's pick-ups and the finish line: which collider each one answers, what it leaves behind,
// and what a replay or a resume brings back.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/finish_line.h"
#include "game/level/gain_coin.h"
#include "game/level/game_effects.h"
#include "game/level/info_text.h"
#include "game/progress/store_manager.h"
#include "game/ride/bike_trigger.h"
#include "game/sound/sound_manager.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

// The length of the effects clip list. kSavePointClip and kBombClip are used as indexes into it,
// so both must stay below this number.
constexpr int kClips = 8;
constexpr float kDropHeight = 4;  // units above the line that a probe falls from
constexpr int kRate = 8000;       // Hz
// Two seconds: it still sounds when a test looks, and is over before the next pass.
constexpr int kClipFrames = 2 * kRate;

// A test calls levelServices(), places a pick-up from its template, and drops a probe on it. A
// probe carries the name of one of the bike's colliders, so each collider can be tried alone
// without riding a bike.
struct PickupWorld : RideWorld {
  // Kept so that sounding() can compare the playing clip by pointer.
  std::shared_ptr<const eng::AudioClip> clip6, clip7;

  /// What the level scene holds for its pick-ups: the effects, the text and the sound service.
  void levelServices() {
    auto& effects = engine.create("GameEffects").add<GameEffectsControler>();
    effects.particleSystems = {"LevelCompleteEffect"};
    effects.stareffparent = &engine.instantiate("StarEffect");
    eng::Object& text = engine.create("InfoText");
    text.add<eng::SpriteRenderer>();
    text.add<InfoText>();
    eng::Object& sound = engine.create("SoundManager");
    auto& manager = sound.add<SoundManager>();
    manager.SOURCE2 = &sound.addChild("Effects").add<eng::AudioSource>();
    // The slots that aren't filled below stay null.
    manager.source2clips.resize(kClips);
    // 16000 samples at 8000 Hz make the two seconds. The two clips have equal samples but are
    // separate objects, which is enough to tell them apart.
    clip6 = eng::AudioClip::fromSamples(std::vector<float>(kClipFrames, 0.1f), 1, kRate, "save");
    clip7 = eng::AudioClip::fromSamples(std::vector<float>(kClipFrames, 0.1f), 1, kRate, "bomb");
    manager.source2clips[BikeTrigger::kSavePointClip] = clip6;
    manager.source2clips[BikeTrigger::kBombClip] = clip7;
  }
  eng::Object& pickUp(const std::string& name, eng::vec2 at) {
    eng::Object& o = engine.instantiate(name);
    // The jump puts the object in place at once. Templates get "(Clone)" added to their names,
    // which is why tests look for names such as "Coin(Clone)".
    o.setPosition({at.x, at.y, 0}, eng::Move::Jump);
    return o;
  }
  /// A small ball named as one of the bike's colliders, dropped through whatever stands at x.
  eng::Object& probe(const std::string& name, float x) {
    eng::Object& o = engine.create(name);
    o.setPosition({x, kDropHeight, 0}, eng::Move::Jump);
    // Having a body makes gravity pull the probe down from kDropHeight through the pick-up below
    // it.
    o.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = 1});
    o.add<eng::CircleCollider2D>().radius = 0.2f;
    return o;
  }
  // True only while this very clip object is playing. It reads SoundManager::obj, so
  // levelServices() must have run first.
  bool sounding(const std::shared_ptr<const eng::AudioClip>& clip) const {
    const auto* source = SoundManager::obj->SOURCE2.get();
    return source->isPlaying() && source->clip == clip;
  }
};

// One row of the table: a pick-up, the collider that meets it, and whether that meeting uses it
// up.
struct Entry {
  const char* pickUp;
  const char* collider;
  bool usedUp;
};

struct PickupEntries : PickupWorld, ::testing::WithParamInterface<Entry> {};

TEST_P(PickupEntries, OnlyItsOwnColliderUsesAPickUp) {
  const Entry& e = GetParam();
  levelServices();
  const std::string kind = e.pickUp;
  // Stars and coins hang 1.5 units above the line, while bombs and save points stand on it.
  const float height = kind == "Star" || kind == "Coin" ? 1.5f : 0;
  // A Ref tests as empty once its object is destroyed, so the checks below can ask whether the
  // pick-up is gone. A plain pointer would be left dangling.
  eng::Ref<eng::Object> pick = &pickUp(kind, {5, height});
  frames(1);
  // Taken before the probe falls, so the test measures the payment and not the wallet's total.
  const int coins = StoreManager::GetCoins();
  probe(e.collider, 5);
  seconds(1);

  if (kind == "Bomb" || kind == "Star") {
    EXPECT_EQ(!pick, e.usedUp) << "the pick-up is gone";
    // A used star leaves no explosion: for that row the right side is false, and the find must
    // give null.
    EXPECT_EQ(engine.find("FireExplosion(Clone)") != nullptr, e.usedUp && kind == "Bomb");
  } else if (kind == "Coin") {
    // A used coin is hidden first and destroyed later, so after one second it can still be read
    // through the Ref.
    EXPECT_EQ(!pick->activeSelf(), e.usedUp);
    EXPECT_EQ(StoreManager::GetCoins() - coins, e.usedUp ? GainCoinScript::kCoins : 0);
  } else {
    const eng::vec3 stored = GameController::savepoint;
    EXPECT_EQ(stored != GameController::kNoSavepoint, e.usedUp);
    if (e.usedUp) {
      // What is stored is the place of the trigger inside the post, not that of the post itself.
      EXPECT_EQ(stored, pick->find("SavePointTrigger")->position());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickupEntries,
    ::testing::Values(Entry{"Bomb", "coll_front_wheel", true}, Entry{"Bomb", "coll_rear_wheel", true},
                      Entry{"Bomb", "BikeCollisionBody", false}, Entry{"Star", "BikeCollisionBody", true},
                      Entry{"Star", "coll_front_wheel", false}, Entry{"Star", "HeadCollision", false},
                      Entry{"Coin", "HeadCollision", true}, Entry{"Coin", "StarCollider", true},
                      Entry{"Coin", "BikeCollisionBody", false}, Entry{"Coin", "coll_rear_wheel", false},
                      Entry{"SavePoint", "BikeCollisionBody", true},
                      Entry{"SavePoint", "coll_front_wheel", false}),
    [](const auto& info) {
      // GoogleTest allows only letters and digits in these names, so the underscores are removed:
      // "Bomb_coll_front_wheel" becomes "Bombcollfrontwheel".
      std::string name = std::string(info.param.pickUp) + "_" + info.param.collider;
      std::erase(name, '_');
      return name;
    });

TEST_F(PickupWorld, ASavePointStoresEveryPassButLightsAndSoundsOnlyTheFirst) {
  levelServices();
  eng::Object& post = pickUp("SavePoint", {5, 0});
  frames(1);
  auto* rule = post.find("SavePointTrigger")->get<BikeTrigger>();
  const eng::vec3 place = rule->object().position();
  // The lamp and the body must start in other colours than the lit ones, or the checks after the
  // first pass would prove nothing.
  EXPECT_NE(rule->savePointLight2->colour, BikeTrigger::kLampLit);
  EXPECT_NE(rule->savePointLight->drawnMaterial().colour, BikeTrigger::kBodyLit);

  probe("BikeCollisionBody", 5);
  frames(40);
  EXPECT_EQ(GameController::savepoint, place);
  EXPECT_EQ(rule->savePointLight2->colour, BikeTrigger::kLampLit);
  EXPECT_EQ(rule->savePointLight->drawnMaterial().colour, BikeTrigger::kBodyLit);
  EXPECT_TRUE(sounding(clip6));
  EXPECT_TRUE(rule->savePointLight2->object().getInChildren<eng::ParticleSystem>()->alive()) << "its burst";

  // Lets the two-second clip run out, so any sound heard after the second pass would have to be a
  // new one.
  seconds(2);
  EXPECT_FALSE(sounding(clip6));
  // The second pass stores the same place as the first. Without clearing the value, the check
  // below couldn't tell a new store from the old one.
  GameController::savepoint = GameController::kNoSavepoint;
  probe("BikeCollisionBody", 5);
  frames(40);
  EXPECT_EQ(GameController::savepoint, place) << "stored again";
  EXPECT_FALSE(sounding(clip6)) << "no second sound";
}

TEST_F(PickupWorld, ASavePointWithoutItsLampSoundsOnEveryPass) {
  levelServices();
  eng::Object& post = pickUp("SavePoint", {5, 0});
  // The lit lamp is what marks a post as used. With no lamp there is nothing to remember the first
  // pass by, so every pass sounds like the first.
  post.find("SavePointTrigger")->get<BikeTrigger>()->savePointLight2 = {};
  frames(1);
  for (int pass = 0; pass < 2; ++pass) {
    probe("BikeCollisionBody", 5);
    frames(40);
    EXPECT_TRUE(sounding(clip6)) << "pass " << pass;
    // The clip from this pass must end here, or it could be taken for the sound of the next pass.
    seconds(2);
  }
}

TEST_F(PickupWorld, ABombUnderTheFrontWheelBlowsUpTheBikeOnce) {
  levelServices();
  ground();
  camera();
  eng::Ref<eng::Object> mine = &pickUp("Bomb", {6, 0});
  RBike& rb = bike();
  press("ForwardInput", 1);
  seconds(1.5f);
  EXPECT_FALSE(mine);
  EXPECT_EQ(rb.holded, RBike::Crashed);
  int blasts = 0;
  // A find by name returns a single object and would hide a second blast, so the scene's roots are
  // counted.
  for (const auto& root : engine.roots()) blasts += root->name() == "FireExplosion(Clone)";
  EXPECT_EQ(blasts, 1) << "both wheels came, one blast";
  EXPECT_NEAR(engine.find("FireExplosion(Clone)")->position().x, 6, 1e-4);
  EXPECT_TRUE(sounding(clip7));
}

TEST_F(PickupWorld, ACoinSendsTheStarEffectShowsTheTextPaysAndGoes) {
  levelServices();
  eng::Ref<eng::Object> coin = &pickUp("Coin", {5, 1.5f});
  frames(1);
  const int coins = StoreManager::GetCoins();
  probe("StarCollider", 5);
  probe("HeadCollision", 5);  // both enter in the same step
  frames(40);
  EXPECT_EQ(StoreManager::GetCoins() - coins, GainCoinScript::kCoins) << "paid once";
  eng::Object& effect = *GameEffectsControler::instance->stareffparent;
  EXPECT_EQ(effect.position(), eng::vec3(5, 1.5f, 0));
  EXPECT_TRUE(effect.getInChildren<eng::ParticleSystem>()->alive());
  // The coin is hidden and its collider is off, yet the object still exists. That keeps it from
  // paying again during the wait before it is destroyed.
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(coin->get<eng::Collider2D>()->enabled());
  EXPECT_EQ(InfoText::obj->object().local().position.y, InfoText::kShownY);
  seconds(3);
  EXPECT_FALSE(coin) << "destroyed 3 s after";
}

TEST_F(PickupWorld, TwoCoinsASecondApartFadeTheTextInTwiceAndOutOnTheFirstsTime) {
  levelServices();
  frames(1);
  InfoText& text = *InfoText::obj;
  auto alpha = [&] { return text.object().get<eng::SpriteRenderer>()->colour.a; };
  // The text fades out at the start of the scene. This wait lets that finish, so the alpha
  // measured later comes from ShowText() alone.
  seconds(1.2f);
  EXPECT_NEAR(alpha(), 0, 0.01) << "hidden from the start";

  // Time zero of the test. The second call comes at 1 s, and the checks follow at 1.4 s, 1.7 s and
  // 4.2 s.
  text.ShowText();
  seconds(1);
  EXPECT_GT(alpha(), 0.98f);
  text.ShowText();  // the second coin
  EXPECT_EQ(text.object().local().position.y, InfoText::kShownY);
  seconds(0.4f);
  EXPECT_GT(alpha(), 0.98f) << "1.4 s after the first: still shown";
  // If the second call restarted the wait, this moment would be just 0.7 s into it and the text
  // would still be fully shown. The fade shows that the first call's timing holds.
  seconds(0.3f);
  EXPECT_LT(alpha(), 0.9f) << "1.7 s after the first: fading out";
  seconds(2.5f);
  EXPECT_NEAR(alpha(), 0, 0.01);
  EXPECT_EQ(text.object().local().position.y, InfoText::kParkedY);
}

TEST_F(PickupWorld, AReloadResumesAtTheSavePointWithItsLampDarkAndTheCoinBackToPayAgain) {
  // The function runs again on each load, so both rides get fresh copies of the templates. What
  // carries over is static or stored: the save point and the wallet.
  engine.registerScene("PickupRide", [this](eng::Engine& e) {
    levelServices();
    ground();
    camera();
    pickUp("SavePoint", {10, 0});
    pickUp("Coin", {16, 1.2f});
    eng::Object& holder = e.create("BikeParent");
    e.instantiate("CampaignBike1", &holder).setPosition({0, 0.4f, 0}, eng::Move::Jump);
  });
  // Looks the lamp up again on every call, because a load replaces the save point and an earlier
  // result would belong to the old scene.
  auto lamp = [&] {
    return engine.find("SavePoint(Clone)/SavePointTrigger")->get<BikeTrigger>()->savePointLight2;
  };
  const int coins = StoreManager::GetCoins();
  for (int ride = 0; ride < 2; ++ride) {
    SCOPED_TRACE(ride);
    engine.loadScene("PickupRide");
    frames(1);
    EXPECT_NE(lamp()->colour, BikeTrigger::kLampLit) << "the template's colours are back";
    frames(1);
    ASSERT_NE(engine.find("Coin(Clone)"), nullptr);
    // The first ride starts at x = 0 with no save point. The second must start at the one that the
    // first ride stored near x = 10.
    if (ride == 1) {
      const eng::vec3 set = RBike::obj->object().parent()->position();
      EXPECT_EQ(set, GameController::savepoint) << "the bike set stands at the save point";
    }
    press("ForwardInput", 1);
    seconds(2.5f);
    // Lets go of the throttle, so the next ride starts from rest and its press is a new one.
    release(1);
    EXPECT_EQ(lamp()->colour, BikeTrigger::kLampLit);
    EXPECT_EQ(engine.find("Coin(Clone)"), nullptr);
    // The coin pays in both rides: the gain is one kCoins after the first and two after the
    // second.
    EXPECT_EQ(StoreManager::GetCoins() - coins, (ride + 1) * GainCoinScript::kCoins);
  }
}

// One row for the finish line. The two flags are the conditions set before the probe falls, and
// raised is how often the event must be heard.
struct FinishEntry {
  const char* collider;
  bool editor;
  bool completedBefore;
  int raised;
};

struct FinishEntries : PickupWorld, ::testing::WithParamInterface<FinishEntry> {
  struct Listener : eng::Behaviour {
    int heard = 0;
    void hear() { ++heard; }
    // The event is static and outlives the engine. Subscribing on enable and leaving on disable
    // keeps it from holding a listener that is gone.
    void onEnable() override { GameController::levelCompleteEvent.subscribe(*this, &Listener::hear); }
    void onDisable() override { GameController::levelCompleteEvent.unsubscribe(*this, &Listener::hear); }
  };
};

TEST_P(FinishEntries, OnlyTheBikesBodyCompletesTheLevelOnce) {
  const FinishEntry& e = GetParam();
  auto& listener = engine.create("Listener").add<Listener>();
  eng::Object& line = engine.create("Finish");
  line.setPosition({5, 2, 0});
  auto& box = line.add<eng::BoxCollider2D>();
  // Centred at y = 2 and 6 high, the box reaches from -1 to 5. The probe's start at y = 4 already
  // lies inside it.
  box.size = {1, 6};
  box.isTrigger = true;
  line.add<LevelFinishTrigger>().isEditor = e.editor;
  frames(1);
  GameController::isLevelCompleted = e.completedBefore;
  probe(e.collider, 5);
  seconds(1);
  EXPECT_EQ(listener.heard, e.raised);
  if (e.raised) {
    // The effects are placed at the line's own position, not where the body crossed it.
    EXPECT_EQ(GameController::lcEffectsPos, eng::vec3(5, 2, 0));
  }
}

// The first row is the one that raises the event. The last two use the same body and change one
// flag each, so either flag alone is enough to stop it.
INSTANTIATE_TEST_SUITE_P(Table, FinishEntries,
                         ::testing::Values(FinishEntry{"BikeCollisionBody", false, false, 1},
                                           FinishEntry{"coll_front_wheel", false, false, 0},
                                           FinishEntry{"coll_rear_wheel", false, false, 0},
                                           FinishEntry{"OpponentBike", false, false, 0},
                                           FinishEntry{"BikeCollisionBody", true, false, 0},
                                           FinishEntry{"BikeCollisionBody", false, true, 0}));

}  // namespace
