// The device side of the audio service: voices that follow what the sources play.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace eng {

class AudioClip;

/// One playing of a clip, as the audio service sees it this frame.
struct Voice {
  std::uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // s into the clip where a new voice starts
  float gain = 1;       // everything that scales it, the listener's volume included
  float pitch = 1;
  bool loop = false;
  bool held = false;  // paused, or at pitch 0
};

class Mixer {
 public:
  virtual ~Mixer() = default;
  /// Brings the device's voices in line with `voices`: new ones start, changed ones follow, and
  /// those that are gone stop. Then a loopback mixer renders one logic frame.
  virtual void sync(std::span<const Voice> voices) = 0;
  virtual std::span<const float> lastMix() const { return {}; }
  virtual int sampleRate() const = 0;
};

/// A mixer on the named output device (empty: the default), or null when there is none.
std::unique_ptr<Mixer> openDeviceMixer(const std::string& device);
/// A mixer that renders into memory; null where the library cannot.
std::unique_ptr<Mixer> openLoopbackMixer(int sampleRate);

}  // namespace eng
