// The sound manager's gates and edge cases, and the level's jingle player: which call plays what,
// which mute switch stops it, what creation starts in the level and the menu.
#include "game/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "game/menus/qz_menu.h"
#include "game/sound/audio_manager.h"

namespace {

using eng::AudioSource;

// Composes scenes around a SoundManager, or around the Audiomanger jingle player, and checks which
// audio sources are playing, with which clip and volume. compose() registers a scene, loads it and
// runs a frame; a test may set `extra` beforehand to change the manager's fields. Most checks read
// the sources directly, while two tests use a loopback device and measure the mixed samples. The
// mute switches and the visit flag are static, so they must be set before compose() to affect what
// creation starts.
constexpr int kRate = 48000;  // Hz
constexpr int kClips = 3;     // on each channel

// A mono sine of amplitude 0.3. The default half second is 24000 samples.
std::shared_ptr<const eng::AudioClip> tone(float hz, float seconds = 0.5f) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.3f * std::sin(2 * std::numbers::pi_v<float> * hz * i / kRate);
  return eng::AudioClip::fromSamples(std::move(samples), 1, kRate, "tone");
}

// Tones of 480, 720 and 960 Hz. Each call makes new clips, and the tests tell them apart by
// pointer.
SoundManager::Clips clips() {
  SoundManager::Clips list;
  for (int i = 0; i < kClips; ++i) list.push_back(tone(480 + 240.0f * i));
  return list;
}

// The sources on the menu objects, kept because the manager's own fields hold only the objects.
// Each compose() fills them again, and they point into the scene loaded last.
struct Menu {
  AudioSource *bang, *raise, *idle, *splash, *water, *button;
};

struct SoundManagerTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  SoundManager* sound = nullptr;
  Menu menu{};
  // Run at the end of the scene's building, so it can replace or clear anything compose() has just
  // set. It has to be assigned before compose() is called.
  std::function<void(SoundManager&, eng::Object&)> extra;

  SoundManagerTest() {
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    QZ_Menu::isFromNextscene = false;
  }
  ~SoundManagerTest() override {
    // Reset again on the way out, because the statics outlive the fixture and a muted switch would
    // silence whatever test runs next in the process.
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    QZ_Menu::isFromNextscene = false;
  }

  static AudioSource& speaker(eng::Object& parent, const char* name) {
    return parent.addChild(name).add<AudioSource>();
  }

  /// A scene named `scene` whose manager has every source, clip list and menu object.
  void compose(const std::string& scene) {
    engine.registerScene(scene, [this](eng::Engine& e) {
      eng::Object& o = e.create("SoundManager");
      auto& s = o.add<SoundManager>();
      s.MUSICSOURCE = {&speaker(o, "Music"), &speaker(o, "Music2")};
      s.SORUCE1 = &speaker(o, "One");
      s.SOURCE2 = &speaker(o, "Two");
      s.SOURCE3 = &speaker(o, "Three");
      s.SOURCE4 = &speaker(o, "Engine");
      s.Bgsource = &speaker(o, "Background");
      s.Ambiencesound = &speaker(o, "Ambience");
      s.bg_music_clip = {tone(300, 0.5f), tone(600, 0.5f)};
      s.source1clips = s.source2clips = s.source3clips = s.source4clips = clips();
      const auto menuObject = [&](const char* name, AudioSource*& out) {
        out = &speaker(o, name);
        // Three seconds, so that a sound started after a delay is still playing when a test looks
        // at it.
        out->clip = tone(900, 3);
        return eng::Ref<eng::Object>(&out->object());
      };
      s.Bangsound = menuObject("Bang", menu.bang);
      s.Bikeraisesound = menuObject("Raise", menu.raise);
      s.Bikeidlesound = menuObject("Idle", menu.idle);
      s.Watersplashsound = menuObject("Splash", menu.splash);
      s.Watersound = menuObject("Water", menu.water);
      s.Btnsound = menuObject("Button", menu.button);
      if (extra) extra(s, o);
      sound = &s;
    });
    engine.loadScene(scene);
    engine.frame();
    // A failed ASSERT leaves only this function, and the test goes on. It also needs the function
    // to return void.
    ASSERT_EQ(SoundManager::obj.get(), sound);
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  // Dereferences the first music source, so it cannot be used in a test that has emptied
  // MUSICSOURCE.
  AudioSource& music() { return *sound->MUSICSOURCE[0]; }
};

TEST_F(SoundManagerTest, EachChannelPlaysItsClipOnlyInsideItsListAndWhileSoundsAreOn) {
  compose("Menu");
  struct Channel {
    const char* name;
    std::function<void(SoundManager&, int)> play;
  };
  const Channel channels[] = {
      {"1", [](SoundManager& s, int i) { s.PlaySource1Clip(i, 0); }},
      {"2", [](SoundManager& s, int i) { s.PlaySource2Clip(i, 0); }},
      {"3", [](SoundManager& s, int i) { s.PlaySource3Clip(i, 0, "any text at all"); }},
      {"engine", [](SoundManager& s, int i) { s.playBikeSound(i, 0, true); }},
  };
  const std::vector<AudioSource*> sources{sound->SORUCE1.get(), sound->SOURCE2.get(), sound->SOURCE3.get(),
                                          sound->SOURCE4.get()};
  const std::vector<const SoundManager::Clips*> lists{&sound->source1clips, &sound->source2clips,
                                                      &sound->source3clips, &sound->source4clips};
  for (size_t c = 0; c < std::size(channels); ++c) {
    SCOPED_TRACE(channels[c].name);
    AudioSource& source = *sources[c];
    // The nearest indices outside the list on either side; 0 to 2 are valid.
    for (const int index : {-1, kClips}) {
      channels[c].play(*sound, index);
      EXPECT_FALSE(source.isPlaying()) << "index " << index;
    }
    // Index 1 is valid, so only the switch can be what keeps the channel silent.
    SoundManager::ismutesound = true;
    channels[c].play(*sound, 1);
    EXPECT_FALSE(source.isPlaying());
    SoundManager::ismutesound = false;
    channels[c].play(*sound, kClips - 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip, (*lists[c])[kClips - 1]);
    source.stop();
  }
  // The last argument of playBikeSound() becomes the source's loop flag; the engine row above
  // passed true.
  EXPECT_TRUE(sound->SOURCE4->loop);
}

TEST_F(SoundManagerTest, AChannelPlaysAfterItsDelayAndStopSource2EndsIt) {
  engine.setAudio(eng::Audio::loopback({.sampleRate = kRate}));
  // heard() judges the whole mix, so the music and the menu sounds named here are taken out and
  // cannot be mistaken for channel 2.
  extra = [](SoundManager& s, eng::Object&) {
    s.PlayMusicDefault = false;
    s.Bikeraisesound = s.Bikeidlesound = s.Watersound = s.Watersplashsound = {};
  };
  compose("Menu");
  const auto heard = [&] {
    float peak = 0;
    for (float v : engine.audio().lastMix()) peak = std::max(peak, std::abs(v));
    // Well below the tone's peak of 0.3 and above silence.
    return peak > 0.05f;
  };
  sound->PlaySource2Clip(0, 0.5f);
  EXPECT_TRUE(sound->IsSource2Playing());  // a delayed start counts as playing
  // 27 frames, three short of the half-second delay. The six after them end at 0.55 s, just past
  // the start.
  seconds(0.45f);
  EXPECT_FALSE(heard());
  seconds(0.1f);
  EXPECT_TRUE(heard());
  sound->StopSource2();
  EXPECT_FALSE(sound->IsSource2Playing());
  seconds(0.1f);
  EXPECT_FALSE(heard());
}

TEST_F(SoundManagerTest, StopsLeaveTheirSourceAloneWhileTheirSwitchIsMuted) {
  compose("Menu");
  sound->playBikeSound(1, 0, true);
  ASSERT_TRUE(music().isPlaying());
  // The flags are set directly, because DisableMusic() and DisableSounds() would stop the sources
  // themselves and leave nothing to observe.
  SoundManager::ismutemusic = SoundManager::ismutesound = true;
  sound->StopBgM();
  sound->stopBikeSound();
  sound->StopSource2();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(sound->SOURCE4->isPlaying());
  SoundManager::ismutemusic = SoundManager::ismutesound = false;
  sound->StopBgM();
  sound->stopBikeSound();
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(sound->SOURCE4->isPlaying());
}

TEST_F(SoundManagerTest, TheEngineChannelKeepsAPlayingClipForPlaySource4AndTakesItsPitch) {
  compose("Menu");
  sound->playBikeSound(1, 0, false);
  // The engine channel is busy with clip 1, so this request and the Playbikeclip() below are
  // dropped. Once the channel has been stopped, the same request takes clip 2.
  sound->PlaySource4Clip(2, 0);
  EXPECT_EQ(sound->SOURCE4->clip, sound->source4clips[1]);
  sound->Playbikeclip(2, 0);
  EXPECT_EQ(sound->SOURCE4->clip, sound->source4clips[1]);
  sound->setPitch(1.7f);
  EXPECT_FLOAT_EQ(sound->SOURCE4->pitch, 1.7f);
  sound->stopBikeSound();
  sound->PlaySource4Clip(2, 0);
  EXPECT_EQ(sound->SOURCE4->clip, sound->source4clips[2]);
  EXPECT_FALSE(sound->SOURCE4->loop);
}

TEST_F(SoundManagerTest, EnableMusicRestartsTheMusicFromItsStart) {
  engine.setAudio(eng::Audio::loopback({.sampleRate = kRate}));
  // The music is a low tone, then a high one: what is heard tells where it plays.
  std::vector<float> samples;
  // A quarter of a second each, 12000 samples. Both tones complete whole cycles in that time (120
  // and 360), so the join makes no click.
  for (float hz : {480.0f, 1440.0f})
    for (int i = 0; i < kRate / 4; ++i)
      samples.push_back(0.3f * std::sin(2 * std::numbers::pi_v<float> * hz * i / kRate));
  extra = [&](SoundManager& s, eng::Object&) {
    s.bg_music_clip[0] = eng::AudioClip::fromSamples(samples, 1, kRate);
  };
  compose("Menu");
  // Gives the amplitude of one frequency in the last mix, by correlating the left channel with a
  // cosine and a sine. The mix is interleaved stereo, n pairs in 2n values. A tone of amplitude A
  // sums to about A * n / 2, and 4 / 2n times that is A again, so the music should read near 0.3.
  const auto level = [&](float hz) {
    const auto mix = engine.audio().lastMix();
    double re = 0, im = 0;
    for (size_t i = 0; i < mix.size() / 2; ++i) {
      const double phase = 2 * std::numbers::pi * hz * i / kRate;
      re += mix[2 * i] * std::cos(phase), im += mix[2 * i] * std::sin(phase);
    }
    return 4 * std::hypot(re, im) / mix.size();
  };
  // At 0.4 s the half-second clip is in its second half, which begins at 0.25 s. After
  // EnableMusic() the low tone must be heard again.
  seconds(0.4f);  // into the high half
  ASSERT_GT(level(1440), 0.1);
  sound->EnableMusic();
  engine.frame();
  EXPECT_GT(level(480), 0.1);
  EXPECT_LT(level(1440), 0.02);
  EXPECT_TRUE(music().loop);
}

TEST_F(SoundManagerTest, TheMusicSwitchSilencesEveryMusicSourceAndBringsTheMusicBack) {
  compose("Menu");
  sound->PlayBgM2(false, 0);
  ASSERT_TRUE(sound->MUSICSOURCE[1]->isPlaying());
  sound->DisableMusic();
  EXPECT_TRUE(SoundManager::ismutemusic);
  for (auto& source : sound->MUSICSOURCE) {
    EXPECT_FALSE(source->enabled());
    EXPECT_TRUE(source->mute);
    EXPECT_FALSE(source->isPlaying());
  }
  for (AudioSource* s : {menu.raise, menu.idle, menu.water}) s->stop();  // the first visit's
  // The sounds switch is still on here, so it is the music switch that holds back the background,
  // the ambience, the bang, the button click and the rev.
  for (const auto& gated : std::vector<std::function<void()>>{
           [&] { sound->PlayBgM(true, 0); }, [&] { sound->PlayBgM2(true, 0); }, [&] { sound->Playbgsound(); },
           [&] { sound->Playambience(); }, [&] { sound->Bangsoundnow(); }, [&] { sound->Buttonclicksound(); },
           [&] { sound->Raisenow(); }})
    gated();
  for (AudioSource* s :
       {sound->Bgsource.get(), sound->Ambiencesound.get(), menu.bang, menu.button, menu.raise})
    EXPECT_FALSE(s->isPlaying()) << s->object().name();
  sound->EnableMusic();
  EXPECT_FALSE(SoundManager::ismutemusic);
  EXPECT_TRUE(music().enabled());
  EXPECT_FALSE(music().mute);
  EXPECT_TRUE(music().isPlaying());
  // The second source was playing before the switch and was asked for again while muted, yet only
  // the first one comes back.
  EXPECT_FALSE(sound->MUSICSOURCE[1]->isPlaying());
}

TEST_F(SoundManagerTest, TheSoundsSwitchSilencesTheLevelLoopsAndSwitchedBackStartsNothing) {
  // The scene's name matters: under this one creation starts the background and ambience loops,
  // which it does not do under MainMenu.
  compose("InGameNew");
  EXPECT_TRUE(sound->Bgsource->isPlaying());
  EXPECT_FLOAT_EQ(sound->Bgsource->volume, SoundManager::kBackgroundVolume);
  EXPECT_TRUE(sound->Bgsource->loop);
  EXPECT_EQ(sound->Bgsource->clip, sound->bg_music_clip[0]);
  EXPECT_TRUE(sound->Ambiencesound->isPlaying());
  EXPECT_EQ(sound->Ambiencesound->clip, sound->bg_music_clip[1]);
  EXPECT_FLOAT_EQ(sound->Ambiencesound->volume, 1);
  sound->playBikeSound(1, 0, true);

  sound->DisableSounds();
  const std::vector<AudioSource*> six{sound->SORUCE1.get(),  sound->SOURCE2.get(),
                                      sound->SOURCE3.get(),  sound->SOURCE4.get(),
                                      sound->Bgsource.get(), sound->Ambiencesound.get()};
  for (AudioSource* s : six) {
    EXPECT_FALSE(s->enabled()) << s->object().name();
    EXPECT_TRUE(s->mute);
    EXPECT_FALSE(s->isPlaying());
  }
  EXPECT_TRUE(music().isPlaying()) << "the sounds switch reaches the music";
  // Unlike EnableMusic(), this only enables and unmutes the sources; the loops that were running
  // stay stopped.
  sound->EnableSounds();
  for (AudioSource* s : six) {
    EXPECT_TRUE(s->enabled()) << s->object().name();
    EXPECT_FALSE(s->mute);
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(SoundManagerTest, OutsideTheLevelCreationStartsNoLoops) {
  compose("MainMenu");
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FALSE(sound->Bgsource->isPlaying());
  EXPECT_FALSE(sound->Ambiencesound->isPlaying());
}

TEST_F(SoundManagerTest, WithMusicMutedCreationIsSilentButALaterVisitStillHasItsWater) {
  // One engine serves both rounds, and each loads a scene under its own name. The value of `later`
  // is also the expected state of the water and the splash.
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "later visit" : "first visit");
    SoundManager::ismutemusic = true;
    QZ_Menu::isFromNextscene = later;
    compose(later ? "InGameNew2" : "InGameNew");
    for (AudioSource* s :
         {&music(), sound->Bgsource.get(), sound->Ambiencesound.get(), menu.raise, menu.idle})
      EXPECT_FALSE(s->isPlaying()) << s->object().name();
    EXPECT_EQ(menu.water->isPlaying(), later);
    // The splash starts after a delay, so it is looked at two seconds in, while its three-second
    // clip still has time to run.
    seconds(2);
    EXPECT_EQ(menu.splash->isPlaying(), later);
    EXPECT_FALSE(menu.bang->isPlaying());
  }
}

TEST_F(SoundManagerTest, TheFirstMenuVisitSwellsTheRevAndSettlesTheIdleAndALaterOneOnlySettles) {
  struct Expect {
    float at;  // s after creation
    float raise, idle, water;
  };
  // The raise's from-tween jumps to 1 and eases back to the 1 it had; then it dies away by 3 s.
  const Expect first[] = {{0.1f, 1, 0, 0}, {1.9f, 1, 0, 0}, {3.5f, 0, 1, 0}, {6.5f, 0, 0.2f, 1}};
  compose("MainMenu");
  EXPECT_TRUE(menu.raise->isPlaying());
  EXPECT_TRUE(menu.idle->isPlaying());
  EXPECT_TRUE(menu.water->isPlaying());
  float now = 0;
  for (const Expect& e : first) {
    // Advances by the difference from the row before: 0.1, 1.8, 1.6 and 3 s.
    seconds(e.at - now);
    now = e.at;
    SCOPED_TRACE(now);
    EXPECT_NEAR(menu.raise->volume, e.raise, 0.05f);
    EXPECT_NEAR(menu.idle->volume, e.idle, 0.05f);
    EXPECT_NEAR(menu.water->volume, e.water, 0.05f);
    // The bang is expected from its delay until its three-second clip runs out, so the rows fall
    // before, within or after that span.
    const float bangEnds = SoundManager::kBangDelay + menu.bang->clip->length();
    EXPECT_EQ(menu.bang->isPlaying(), now > SoundManager::kBangDelay && now < bangEnds) << "the bang";
  }

  QZ_Menu::isFromNextscene = true;
  compose("MainMenu2");
  EXPECT_FALSE(menu.raise->isPlaying());
  EXPECT_FALSE(menu.idle->isPlaying());
  // A later visit has no rev to wait for: idle and water are at full volume by 2.5 s, where the
  // first visit still had its water at 0 after 3.5 s. By 6.5 s the idle has settled at the same
  // 0.2.
  seconds(2.5f);
  EXPECT_NEAR(menu.idle->volume, 1, 0.01f);
  EXPECT_NEAR(menu.water->volume, 1, 0.05f);
  seconds(4);
  EXPECT_NEAR(menu.idle->volume, 0.2f, 0.05f);
}

TEST_F(SoundManagerTest, AbsentSourcesAndMenuObjectsAreSkipped) {
  // Covers three kinds of absence: an empty list, an empty reference and an object that has no
  // AudioSource.
  extra = [](SoundManager& s, eng::Object& o) {
    s.MUSICSOURCE.clear();
    s.SORUCE1 = {};
    s.Bgsource = {};
    s.Ambiencesound = {};
    s.Bikeidlesound = &o.addChild("Silent idle");  // set, but without a source
    s.Watersound = {};
  };
  compose("InGameNew");
  sound->PlaySource1Clip(0, 0);
  sound->PlayBgM(true, 0);
  sound->StopBgM();
  sound->EnableMusic();
  sound->DisableSounds();
  sound->EnableSounds();
  sound->Raisenow();
  seconds(2);
  EXPECT_TRUE(engine.faults().empty());
  // The rev still plays, so the absent parts did not keep creation from starting the rest.
  EXPECT_TRUE(menu.raise->isPlaying());
}

// Reuses the base fixture for its engine, its clock and the resetting of the switches. Its own
// scene has no SoundManager, so `sound` stays null and `menu` empty; only the static ismutesound
// links the jingles to the manager.
struct JinglesTest : SoundManagerTest {
  Audiomanger* jingles = nullptr;
  AudioSource* source = nullptr;

  void composeJingles(bool withSource) {
    engine.registerScene("Level", [this, withSource](eng::Engine& e) {
      eng::Object& o = e.create("Jingles");
      if (withSource) source = &o.add<AudioSource>();
      jingles = &o.add<Audiomanger>();
      // Slot 0 is the start jingle, 3 the failure and 4 the completion. Slots 1 and 2 are null.
      jingles->Allclips = {tone(400), nullptr, nullptr, tone(500), tone(600)};
    });
    engine.loadScene("Level");
    engine.frame();
    ASSERT_EQ(Audiomanger::Obj.get(), jingles);
  }
};

TEST_F(JinglesTest, TheStartJinglePlaysAtTheStartAndEachResultItsOwnClipOnce) {
  composeJingles(true);
  engine.frame();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip, jingles->Allclips[0]);
  auto playsOnce = [&](size_t clip) {
    EXPECT_EQ(source->clip, jingles->Allclips[clip]);
    EXPECT_FALSE(source->loop);
    // Longer than the half-second tone, so a clip that does not loop has ended.
    seconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
  };
  jingles->Levelfailsound();
  playsOnce(3);
  jingles->Levelcompletesound();
  playsOnce(4);
  // Slots 3 and 4 are gone, so the failure call finds no clip. The source is idle by now, as the
  // last jingle has run out.
  jingles->Allclips.resize(2);
  jingles->Levelfailsound();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(JinglesTest, JinglesObeyTheSoundsSwitchAndStopWithIt) {
  composeJingles(true);
  engine.frame();
  ASSERT_TRUE(source->isPlaying());
  // Only the flag changes, with no call to the player, which must notice it during the next frame
  // and stop its source.
  SoundManager::ismutesound = true;
  engine.frame();
  EXPECT_FALSE(source->isPlaying());
  jingles->Levelfailsound();
  jingles->Levelcompletesound();
  EXPECT_FALSE(source->isPlaying());
  SoundManager::ismutesound = false;
  jingles->Levelfailsound();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(JinglesTest, WithoutAnAudioSourceNothingPlays) {
  composeJingles(false);
  jingles->Levelfailsound();
  jingles->Levelcompletesound();
  engine.frame();
  EXPECT_TRUE(engine.faults().empty());
}

}  // namespace
