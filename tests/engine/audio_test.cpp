// Audio sources heard through the loopback mixer: playing, silencing, delays, one-shots, pitch,
// streaming, the silent mixer and the ride's baked sounds.
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"

namespace {

using eng::Audio;
using eng::AudioClip;
using eng::AudioSource;
using eng::Engine;
using eng::Object;

constexpr int kRate = 48000;  // Hz, the loopback's and the test tones' rate
// The tones sit on whole cycles of one frame's 800 samples, so each is measured cleanly alone.
constexpr float kLow = 480, kMid = 960, kHigh = 1440;  // Hz
constexpr float kHeard = 0.05f;                        // RMS of a frame that a player hears
constexpr float kSilent = 1e-4f;                       // RMS of a frame that is silent
constexpr float kPeakLimit = 0.891f;                   // -1 dBFS

std::vector<float> tone(float hz, float seconds, float amplitude = 0.5f) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * i / kRate);
  return samples;
}

std::shared_ptr<const AudioClip> toneClip(float hz, float seconds) {
  return AudioClip::fromSamples(tone(hz, seconds), 1, kRate, "tone");
}

float rms(std::span<const float> samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
}

/// The amplitude of one frequency in the left channel of an interleaved stereo mix.
float toneLevel(std::span<const float> mix, float hz) {
  const size_t n = mix.size() / 2;
  double re = 0, im = 0;
  for (size_t i = 0; i < n; ++i) {
    const double phase = 2 * std::numbers::pi * hz * i / kRate;
    re += mix[2 * i] * std::cos(phase);
    im += mix[2 * i] * std::sin(phase);
  }
  return static_cast<float>(2 * std::hypot(re, im) / n);
}

/// A 16-bit mono WAV file of a tone, written by hand so the test needs no sound library.
void writeWav(const std::filesystem::path& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out << "RIFF";
  put(36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  out << "data";
  put(dataBytes, 4);
  for (float s : samples) put(static_cast<std::uint16_t>(std::lround(s * 32767)), 2);
}

struct AudioTest : ::testing::Test {
  AudioTest() { engine.setAudio(Audio::loopback({.sampleRate = kRate})); }

  AudioSource& source(eng::AudioSettings settings) {
    return engine.create("Speaker").add<AudioSource>(std::move(settings));
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.frame();
  }
  std::span<const float> heard() { return engine.audio().lastMix(); }

  Engine engine{{.faultsAreFatal = true}};
};

TEST_F(AudioTest, APlayedClipIsHeardUntilItsEnd) {
  AudioSource& speaker = source({.clip = toneClip(kLow, 0.5f)});
  engine.frame();
  EXPECT_LT(rms(heard()), kSilent);
  EXPECT_FALSE(speaker.isPlaying());

  speaker.play();
  engine.frame();
  EXPECT_TRUE(speaker.isPlaying());
  EXPECT_GT(rms(heard()), kHeard);
  EXPECT_GT(toneLevel(heard(), kLow), 0.1f);
  // Half a second is 30 frames: the 30th still sounds, the 31st is past the end.
  run(29);
  EXPECT_GT(rms(heard()), kHeard);
  EXPECT_TRUE(speaker.isPlaying());
  engine.frame();
  EXPECT_LT(rms(heard()), kSilent);
  EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(AudioTest, SilencedSourcesPlayOnOrStopAsTheirSwitchSays) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&, Engine&)> silence, undo;
    bool playsWhileSilent;
    bool heardAfterUndo;
  };
  const std::vector<Case> cases{
      {"mute", [](AudioSource& s, Engine&) { s.mute = true; },
       [](AudioSource& s, Engine&) { s.mute = false; }, true, true},
      {"volume", [](AudioSource& s, Engine&) { s.volume = 0; }, [](AudioSource& s, Engine&) { s.volume = 1; },
       true, true},
      {"listener", [](AudioSource&, Engine& e) { e.audio().setVolume(0); },
       [](AudioSource&, Engine& e) { e.audio().setVolume(1); }, true, true},
      {"pause", [](AudioSource& s, Engine&) { s.pause(); }, [](AudioSource& s, Engine&) { s.unpause(); },
       false, true},
      {"stop", [](AudioSource& s, Engine&) { s.stop(); }, [](AudioSource&, Engine&) {}, false, false},
      // Switching a source back on starts nothing by itself.
      {"disable", [](AudioSource& s, Engine&) { s.setEnabled(false); },
       [](AudioSource& s, Engine&) { s.setEnabled(true); }, false, false},
      {"deactivate", [](AudioSource& s, Engine&) { s.object().setActive(false); },
       [](AudioSource& s, Engine&) { s.object().setActive(true); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& speaker = source({.clip = toneClip(kLow, 0.5f), .loop = true});
    speaker.play();
    run(2);
    ASSERT_GT(rms(heard()), kHeard);
    // The mixer eases a change of volume over one frame, so that it does not click.
    c.silence(speaker, engine);
    run(2);
    EXPECT_LT(rms(heard()), kSilent);
    EXPECT_EQ(speaker.isPlaying(), c.playsWhileSilent);
    c.undo(speaker, engine);
    run(2);
    EXPECT_EQ(rms(heard()) > kHeard, c.heardAfterUndo);
    speaker.play();  // a disabled or inactive source does not play at all
    engine.frame();
    EXPECT_GT(rms(heard()), kHeard);
    engine.destroy(speaker.object());
    engine.frame();
  }
}

TEST_F(AudioTest, ADelayedPlayStartsAfterItsDelayInGameTime) {
  struct Case {
    float timeScale;
    int frames;  // until it is heard
  };
  for (const Case& c : {Case{1, 60}, Case{0.5f, 120}, Case{2, 30}}) {
    SCOPED_TRACE(c.timeScale);
    engine.time().setTimeScale(c.timeScale);
    AudioSource& speaker = source({.clip = toneClip(kLow, 0.5f)});
    speaker.playDelayed(1);
    run(c.frames - 1);
    EXPECT_LT(rms(heard()), kSilent);
    EXPECT_TRUE(speaker.isPlaying());
    engine.frame();
    EXPECT_GT(rms(heard()), kHeard);
    speaker.stop();
  }
}

TEST_F(AudioTest, SoundsGoOnWhileTheGameIsPausedAndDelaysWait) {
  engine.time().setTimeScale(0);
  AudioSource& speaker = source({.clip = toneClip(kLow, 0.5f)});
  AudioSource& later = source({.clip = toneClip(kHigh, 0.5f)});
  speaker.play();
  later.playDelayed(0.1f);
  run(30);
  EXPECT_GT(toneLevel(heard(), kLow), 0.1f);
  EXPECT_LT(toneLevel(heard(), kHigh), 0.01f);
  engine.frame();
  EXPECT_FALSE(speaker.isPlaying());
  EXPECT_TRUE(later.isPlaying());
}

TEST_F(AudioTest, AOneShotPlaysOverTheCurrentClipAndIsReleased) {
  const auto music = toneClip(kLow, 0.5f);
  AudioSource& speaker = source({.clip = music, .loop = true});
  speaker.play();
  engine.frame();
  speaker.playOneShot(toneClip(kHigh, 0.25f));
  engine.frame();
  EXPECT_GT(toneLevel(heard(), kLow), 0.1f);
  EXPECT_GT(toneLevel(heard(), kHigh), 0.1f);
  EXPECT_EQ(speaker.clip, music);
  EXPECT_EQ(engine.audio().voiceCount(), 2);
  run(20);
  EXPECT_GT(toneLevel(heard(), kLow), 0.1f);
  EXPECT_LT(toneLevel(heard(), kHigh), 0.01f);
  EXPECT_EQ(engine.audio().voiceCount(), 1);

  // A pile of them keeps only the newest.
  for (int i = 0; i < 20; ++i) speaker.playOneShot(toneClip(kHigh, 0.25f), 0.05f);
  engine.frame();
  EXPECT_EQ(engine.audio().voiceCount(), 1 + static_cast<int>(AudioSource::kMaxOneShots));

  // On its own, a one-shot is what plays, and then nothing.
  speaker.stop();
  speaker.playOneShot(toneClip(kHigh, 0.25f), 0.5f);
  engine.frame();
  EXPECT_TRUE(speaker.isPlaying());
  EXPECT_LT(toneLevel(heard(), kLow), 0.01f);
  EXPECT_GT(toneLevel(heard(), kHigh), 0.05f);
  run(20);
  EXPECT_FALSE(speaker.isPlaying());
  EXPECT_LT(rms(heard()), kSilent);
  EXPECT_EQ(engine.audio().voiceCount(), 0);
}

TEST_F(AudioTest, PitchSetsTheRateAndZeroHoldsTheSound) {
  AudioSource& speaker = source({.clip = toneClip(kLow, 0.5f), .pitch = 2});
  speaker.play();
  engine.frame();
  EXPECT_GT(toneLevel(heard(), kMid), 0.1f);
  EXPECT_LT(toneLevel(heard(), kLow), 0.01f);

  speaker.pitch = 0;
  run(60);
  EXPECT_LT(rms(heard()), kSilent);
  EXPECT_TRUE(speaker.isPlaying());
  // At twice the rate half a second lasts 15 frames: one has passed, 14 are left.
  speaker.pitch = 2;
  run(14);
  EXPECT_GT(toneLevel(heard(), kMid), 0.1f);
  EXPECT_TRUE(speaker.isPlaying());
  engine.frame();
  EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(AudioTest, AChangedClipStopsTheOldOneAndPlayStartsTheNew) {
  AudioSource& speaker = source({.clip = toneClip(kLow, 0.5f), .loop = true});
  speaker.play();
  engine.frame();
  speaker.clip = toneClip(kHigh, 0.5f);
  EXPECT_FALSE(speaker.isPlaying());
  engine.frame();
  EXPECT_LT(rms(heard()), kSilent);
  speaker.play();
  engine.frame();
  EXPECT_GT(toneLevel(heard(), kHigh), 0.1f);
  EXPECT_LT(toneLevel(heard(), kLow), 0.01f);
}

TEST_F(AudioTest, SourcesAddedAtRunTimePlayWhenTheyAreSwitchedOn) {
  run(3);
  Object& late = engine.create("Late");
  late.setActive(false);
  AudioSource& speaker = late.add<AudioSource>(
      eng::AudioSettings{.clip = toneClip(kLow, 0.5f), .loop = true, .playOnEnable = true});
  speaker.play();
  engine.frame();
  EXPECT_LT(rms(heard()), kSilent);
  late.setActive(true);
  engine.frame();
  EXPECT_GT(rms(heard()), kHeard);

  // One added to a running, active object plays at once.
  AudioSource& other =
      engine.create("Other").add<AudioSource>(eng::AudioSettings{.clip = toneClip(kHigh, 0.5f)});
  other.play();
  engine.frame();
  EXPECT_GT(toneLevel(heard(), kHigh), 0.1f);
}

// A scene load forgets the clips that nothing has held through two loads; those in use stay shared.
TEST_F(AudioTest, ClipsThatNothingHeldThroughTwoSceneLoadsAreForgotten) {
  const auto path = std::filesystem::temp_directory_path() / "scree_audio_test_forgotten.wav";
  writeWav(path, tone(480, 0.1f));
  std::weak_ptr<const AudioClip> clip;
  engine.registerScene("Speaker", [&](Engine&) {
    clip = AudioClip::load(path.string());
    source({.clip = clip.lock()});
  });
  engine.registerScene("Quiet", [](Engine&) {});
  engine.loadScene("Speaker");
  run(1);
  const std::weak_ptr<const AudioClip> first = clip;
  engine.loadScene("Speaker");  // a replay finds its sound ready
  run(1);
  EXPECT_EQ(clip.lock(), first.lock());
  ASSERT_FALSE(first.expired());
  engine.loadScene("Quiet");
  run(1);
  EXPECT_FALSE(first.expired());
  engine.loadScene("Quiet");
  run(1);
  EXPECT_TRUE(first.expired());
}

TEST_F(AudioTest, LongClipsAreStreamedWithoutGapsAndLoop) {
  // A second of each tone in turn, so that every frame tells which part of the file it plays.
  const std::vector<float> steps{480, 720, 960, 1200, 1440, 1680};  // Hz
  std::vector<float> samples;
  for (float hz : steps) {
    const auto second = tone(hz, 1);
    samples.insert(samples.end(), second.begin(), second.end());
  }
  const auto path = std::filesystem::temp_directory_path() / "scree_audio_test_stream.wav";
  writeWav(path, samples);
  const auto clip = AudioClip::load(path.string());
  ASSERT_TRUE(clip->streamed());
  EXPECT_TRUE(clip->samples().empty());
  EXPECT_NEAR(clip->length(), steps.size(), 1e-3);

  AudioSource& speaker = source({.clip = clip, .loop = true});
  speaker.play();
  const int frames = static_cast<int>(steps.size() + 2) * 60;  // two seconds into the second loop
  int wrong = 0;
  for (int i = 0; i < frames; ++i) {
    engine.frame();
    if (toneLevel(heard(), steps[(i / 60) % steps.size()]) < 0.1f) ++wrong;
  }
  EXPECT_EQ(wrong, 0);

  speaker.loop = false;
  run(static_cast<int>(steps.size()) * 60);
  EXPECT_FALSE(speaker.isPlaying());
  EXPECT_LT(rms(heard()), kSilent);
  std::filesystem::remove(path);
}

TEST_F(AudioTest, ANewMixerTakesOverWhatPlaysWhereItStands) {
  // A quarter second of each tone, looped: the tone heard tells where in the loop it plays.
  std::vector<float> samples = tone(kLow, 0.25f);
  const auto high = tone(kHigh, 0.25f);
  samples.insert(samples.end(), high.begin(), high.end());
  AudioSource& speaker = source({.clip = AudioClip::fromSamples(samples, 1, kRate), .loop = true});
  speaker.play();
  engine.audio().setVolume(0.5f);
  run(45);  // into the low half of the second time round
  const float before = toneLevel(heard(), kLow);
  engine.setAudio(Audio::loopback({.sampleRate = kRate}));
  // It picks the sound up where it stands, fading in over a frame.
  run(2);
  EXPECT_NEAR(toneLevel(heard(), kHigh), before, 0.01f);
  EXPECT_LT(toneLevel(heard(), kLow), 0.01f);
  EXPECT_FLOAT_EQ(engine.audio().volume(), 0.5f);
}

TEST(AudioDeviceTest, NoDeviceGivesTheSilentMixerAndTheGamePlaysOn) {
  Engine engine{{.faultsAreFatal = true}};
  auto audio = Audio::openDevice({.device = "no such device"});
  ASSERT_TRUE(audio->isSilent());
  engine.setAudio(std::move(audio));
  AudioSource& speaker =
      engine.create("Speaker").add<AudioSource>(eng::AudioSettings{.clip = toneClip(kLow, 0.5f)});
  speaker.play();
  engine.frame();
  EXPECT_TRUE(speaker.isPlaying());
  EXPECT_TRUE(engine.audio().lastMix().empty());
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_FALSE(speaker.isPlaying());
  EXPECT_TRUE(engine.faults().empty());
}

TEST(AudioClipTest, TheRideSoundsAreBakedToLoadAndStayBelowTheirPeak) {
  struct Case {
    const char* path;
    float shortest, longest;  // s
  };
  for (const Case& c : {Case{"sounds/engine_loop.ogg", 0.9f, 1.1f}, Case{"sounds/crash.ogg", 1.0f, 2.5f},
                        Case{"sounds/landing.ogg", 0.3f, 1.0f}, Case{"sounds/skid.ogg", 0.6f, 2.0f}}) {
    SCOPED_TRACE(c.path);
    const auto clip = AudioClip::load(c.path);
    EXPECT_EQ(AudioClip::load(c.path), clip);
    EXPECT_FALSE(clip->streamed());
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
    float peak = 0;
    for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, kPeakLimit);
    EXPECT_GT(rms(clip->samples()), 0.02f);
  }
}

TEST(AudioClipTest, TheEngineLoopJoinsWithoutAClick) {
  const auto clip = AudioClip::load("sounds/engine_loop.ogg");
  const auto samples = clip->samples();
  const size_t channels = clip->channels();
  double steps = 0;  // the mean step between neighbouring samples inside the clip
  for (size_t i = channels; i < samples.size(); ++i) steps += std::abs(samples[i] - samples[i - channels]);
  const double ordinary = steps / (samples.size() - channels);
  // Where the loop wraps, the last sample leads to the first like any other step.
  const float join = std::abs(samples.front() - samples[samples.size() - channels]);
  EXPECT_LT(join, 4 * ordinary);
}

TEST(AudioClipTest, AMissingClipIsAFaultThatNamesIt) {
  Engine engine{{.faultsAreFatal = true}};
  try {
    AudioClip::load("sounds/no_such_sound.ogg");
    FAIL() << "a missing sound loaded";
  } catch (const eng::Fault& fault) {
    EXPECT_NE(std::string(fault.what()).find("sounds/no_such_sound.ogg"), std::string::npos);
  }
}

}  // namespace
