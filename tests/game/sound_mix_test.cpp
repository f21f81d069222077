// The level's sound as a player hears it, rendered through the loopback mixer: the engine's note
// rises with speed and stops at a crash or the finish, everything at once stays below clipping,
// and music and sounds muted is silence, jingles included.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/menus/qz_menu.h"
#include "game/ride/engine_revs.h"
#include "game/sound/audio_manager.h"
#include "game/sound/sound_manager.h"
#include "tests/game/ride_fixture.h"

namespace {

constexpr int kRate = 48000;        // Hz
constexpr float kSilent = 1e-4f;    // RMS of a mix that is silent
constexpr float kHeard = 0.01f;     // RMS of a mix that a player hears
constexpr float kFullScale = 1.0f;  // the device's limit: a sample beyond it clips
constexpr float kHeadroom = 0.95f;  // what the mix keeps under it

struct Heard {
  std::vector<float> left;
  float peak = 0;  // of both channels
  float rms() const {
    double sum = 0;
    for (float s : left) sum += double(s) * s;
    return left.empty() ? 0 : static_cast<float>(std::sqrt(sum / left.size()));
  }
  /// Sign changes a second: it follows the rate the engine loop is played at.
  float crossingRate() const {
    int changes = 0;
    for (size_t i = 1; i < left.size(); ++i) changes += (left[i - 1] < 0) != (left[i] < 0);
    return static_cast<float>(changes) * kRate / static_cast<float>(left.size());
  }
};

struct LevelSound : ridetest::RideWorld {
  LevelSound() {
    engine.setAudio(eng::Audio::loopback({.sampleRate = kRate}));
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    QZ_Menu::isFromNextscene = true;
  }
  ~LevelSound() override {
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    QZ_Menu::isFromNextscene = false;
    BikeUpgrade::IsGamePaused = false;
  }

  Heard listen(int count) {
    Heard heard;
    for (int i = 0; i < count; ++i) {
      engine.frame();
      const auto mix = engine.audio().lastMix();
      for (size_t s = 0; s < mix.size(); ++s) {
        heard.peak = std::max(heard.peak, std::abs(mix[s]));
        if (s % 2 == 0) heard.left.push_back(mix[s]);
      }
    }
    return heard;
  }

  /// The manager with only its engine channel, and the engine's revs, beside a bike on flat ground.
  SoundManager& engineOnly() {
    eng::Object& o = engine.create("SoundManager");
    auto& sound = o.add<SoundManager>();
    sound.SOURCE4 = &o.addChild("Engine").add<eng::AudioSource>();
    sound.source4clips = {nullptr, eng::AudioClip::load("sounds/engine_loop.ogg")};
    o.addChild("EngineRevs").add<EngineRevs>();
    ground();
    camera();
    return sound;
  }

  /// The level scene itself, with its bike settled on the start.
  void level() {
    engine.loadScene("InGameNew");
    frames(3);
    ASSERT_TRUE(SoundManager::obj);
    ASSERT_TRUE(Audiomanger::Obj);
    ASSERT_TRUE(RBike::obj);
  }
};

TEST_F(LevelSound, TheEnginesNoteRisesWithSpeedAndStopsAtACrashOrTheFinish) {
  struct Case {
    const char* name;
    void (*end)(RBike&);
  };
  const Case cases[] = {
      {"crash", [](RBike& b) { b.Exploid(); }},
      {"finish", [](RBike&) { GameController::isLevelCompleted = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundManager& sound = engineOnly();
    RBike& b = bike();
    const Heard idle = listen(30);
    ASSERT_GT(idle.rms(), kHeard) << "the bike's first frame stopped the engine and nothing started it";
    EXPECT_TRUE(sound.SOURCE4->loop);

    press("ForwardInput", 1);
    seconds(3);
    ASSERT_GT(b.body->velocity().x, 0.8f * RBike::kSpeedCap);
    const Heard fast = listen(30);
    EXPECT_GT(fast.rms(), kHeard);
    // Played faster, the whole loop's waveform crosses zero more often, in proportion.
    const float heardRatio = fast.crossingRate() / idle.crossingRate();
    EXPECT_GT(heardRatio, 1.8f) << idle.crossingRate() << " to " << fast.crossingRate() << " a second";
    EXPECT_NEAR(heardRatio, sound.SOURCE4->pitch / EngineRevs::kIdlePitch, 0.25f * heardRatio);

    c.end(b);
    frames(2);
    EXPECT_LT(listen(10).rms(), kSilent);
    EXPECT_FALSE(sound.SOURCE4->isPlaying());

    release(1);
    GameController::isLevelCompleted = false;
    for (eng::Object* r :
         {&sound.object(), engine.find("Ground"), engine.find("Main Camera"), &b.object().root()})
      engine.destroy(*r);
    frames(1);
  }
}

TEST_F(LevelSound, NothingClipsWithMusicAmbienceEngineCrashAndJinglesAtOnce) {
  level();
  press("ForwardInput", 1);
  seconds(2);
  SoundManager& sound = *SoundManager::obj.get();
  sound.PlaySource2Clip(1, 0);  // the crash
  sound.PlaySource1Clip(0, 0);  // the level-complete fanfare
  sound.PlaySource3Clip(0, 0, " no char sound");
  Audiomanger::Obj->Levelcompletesound();
  engine.frame();
  for (auto* source : {sound.MUSICSOURCE[0].get(), sound.Ambiencesound.get(), sound.SOURCE4.get(),
                       sound.SOURCE2.get(), sound.SORUCE1.get(), sound.SOURCE3.get()})
    EXPECT_TRUE(source->isPlaying()) << source->object().name();
  const Heard all = listen(120);
  EXPECT_GT(all.rms(), 5 * kHeard);
  EXPECT_LT(all.peak, kHeadroom * kFullScale);
}

TEST_F(LevelSound, MusicAndSoundsMutedIsSilenceJinglesIncluded) {
  level();
  EXPECT_GT(listen(10).rms(), kHeard);
  SoundManager& sound = *SoundManager::obj.get();
  sound.DisableMusic();
  sound.DisableSounds();
  press("ForwardInput", 1);
  Audiomanger::Obj->Ingamesound();
  Audiomanger::Obj->Levelfailsound();
  Audiomanger::Obj->Levelcompletesound();
  sound.PlaySource1Clip(1, 0);
  sound.PlaySource2Clip(1, 0);
  sound.PlayBgM(true, 0);
  sound.Playambience();
  const Heard muted = listen(120);
  EXPECT_LT(muted.peak, kSilent);

  // Switched back on, the pause page's way, the music, the ambience and the engine come back.
  sound.EnableMusic();
  sound.EnableSounds();
  EXPECT_GT(listen(30).rms(), kHeard);
  EXPECT_TRUE(sound.SOURCE4->isPlaying());
  EXPECT_TRUE(sound.MUSICSOURCE[0]->isPlaying());
  EXPECT_TRUE(sound.Ambiencesound->isPlaying());
}

TEST(EngineRevsTest, RevsRiseWithSpeedStayInTheirRangeAndRunFreeInTheAir) {
  EXPECT_FLOAT_EQ(EngineRevs::revsFor(0, 0, true), EngineRevs::kIdlePitch);
  EXPECT_FLOAT_EQ(EngineRevs::revsFor(1, RBike::kSpeedCap, true), EngineRevs::kTopPitch);
  float last = 0;
  for (float speed = 0; speed <= 2 * RBike::kSpeedCap; speed += 1) {
    for (const float throttle : {-1.0f, 0.0f, 0.5f, 1.0f}) {
      for (const bool onGround : {true, false}) {
        const float revs = EngineRevs::revsFor(throttle, speed, onGround);
        EXPECT_GE(revs, EngineRevs::kIdlePitch);
        EXPECT_LE(revs, EngineRevs::kTopPitch);
      }
      // A wheel off the ground no longer holds the engine back.
      EXPECT_GE(EngineRevs::revsFor(throttle, speed, false), EngineRevs::revsFor(throttle, speed, true));
    }
    const float revs = EngineRevs::revsFor(1, speed, true);
    EXPECT_GE(revs, last) << speed << " units/s";
    last = revs;
  }
  EXPECT_FLOAT_EQ(EngineRevs::revsFor(1, 0, false), EngineRevs::kTopPitch);
}

TEST(BakedSounds, EverySoundLoadsBelowClippingAndEveryLoopJoinsWithoutAClick) {
  struct Case {
    const char* name;
    float shortest, longest;  // s
    bool loops;
  };
  const Case cases[] = {
      {"bomb", 1, 3, false},
      {"fire_whoosh", 0.5f, 2, false},
      {"save_chime", 0.5f, 2, false},
      {"coin", 0.2f, 1, false},
      {"reward_sparkle", 0.5f, 2, false},
      {"page_open", 0.2f, 1, false},
      {"button_click", 0.02f, 0.2f, false},
      {"toggle_click", 0.02f, 0.3f, false},
      {"menu_bang", 0.5f, 2, false},
      {"bike_rev", 1, 4, false},
      {"bike_idle", 0.5f, 2, true},
      {"water_splash", 0.5f, 2, false},
      {"water_loop", 3, 10, true},
      {"canyon_ambience", 15, 40, true},
      {"harbour_ambience", 15, 40, true},
      {"forest_ambience", 15, 40, true},
      {"glacier_ambience", 15, 40, true},
      {"city_ambience", 15, 40, true},
      {"canyon_tune", 60, 120, true},
      {"harbour_tune", 50, 120, true},
      {"forest_tune", 50, 120, true},
      {"glacier_tune", 50, 120, true},
      {"city_tune", 50, 120, true},
      {"menu_tune", 30, 60, true},
      {"level_start", 1, 3, false},
      {"level_complete", 2, 5, false},
      {"level_fail", 1, 4, false},
  };
  constexpr float kPeakLimit = 0.891f;  // -1 dBFS: room for the decoder's overshoot
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = eng::AudioClip::load(std::string("sounds/") + c.name + ".ogg");
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
    // Streamed clips are read here whole, as the mixer would read them.
    std::vector<float> samples(static_cast<size_t>(clip->frames() * clip->channels()));
    if (clip->streamed()) {
      auto reader = clip->open();
      EXPECT_EQ(reader.read(samples), clip->frames());
    } else {
      samples.assign(clip->samples().begin(), clip->samples().end());
    }
    float peak = 0;
    double steps = 0;
    const size_t ch = clip->channels();
    for (size_t i = 0; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      if (i >= ch) steps += std::abs(samples[i] - samples[i - ch]);
    }
    EXPECT_LT(peak, kPeakLimit);
    EXPECT_GT(peak, 0.1f);
    if (!c.loops) continue;
    const double ordinary = steps / static_cast<double>(samples.size() - ch);
    for (size_t k = 0; k < ch; ++k)
      EXPECT_LT(std::abs(samples[k] - samples[samples.size() - ch + k]), 6 * ordinary) << "channel " << k;
  }
}

}  // namespace
