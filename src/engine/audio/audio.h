// Sound: the mixer behind audio sources, on the sound device, in memory for tests, or silent.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

class World;
class AudioSource;
class Mixer;
struct Voice;

struct DeviceOptions {
  /// The output device to open; empty opens the system's default.
  std::string device;
};

struct LoopbackOptions {
  int sampleRate = 48000;  // Hz
};

/// The engine's audio service. It moves every playing source on once a frame and hands what sounds
/// to its mixer. Without a mixer it is silent, and the game plays on just the same.
class Audio {
 public:
  /// A mixer that plays nothing.
  static std::unique_ptr<Audio> silent();
  /// A mixer on the output device, or the silent one (with a log line) where there is none.
  static std::unique_ptr<Audio> openDevice(const DeviceOptions& options = {});
  /// A mixer that renders to memory, one logic frame of samples at each update, for tests.
  static std::unique_ptr<Audio> loopback(const LoopbackOptions& options = {});
  ~Audio();

  /// The listener's global volume over every source, 0..1.
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool isSilent() const { return !mixer_; }
  /// On a loopback mixer: what the last update mixed, interleaved stereo. Empty elsewhere.
  std::span<const float> lastMix() const;
  /// The rate of lastMix(); 0 on the silent mixer.
  int sampleRate() const;
  /// The clips and one-shots that sounded in the last update, on any mixer.
  int voiceCount() const;

  /// Once a frame: delayed starts, finished sounds and one-shots released, streams refilled.
  void update(World& engine);

  // The sources' and the engine's side.
  void enlist(AudioSource& source);
  /// Takes over the sources and the volume of the mixer that this one replaces.
  void adoptSources(Audio& previous);

 private:
  explicit Audio(std::unique_ptr<Mixer> mixer);
  std::unique_ptr<Mixer> mixer_;
  std::vector<Ref<AudioSource>> sources_;
  float volume_ = 1;
  std::vector<Voice> voices_;  // what sounds this frame; kept to spare an allocation a frame
};

}  // namespace eng
