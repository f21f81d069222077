// The audio service: its mixers, and the once-a-frame update of every playing source.
#include "engine/audio/audio.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace eng {

// Keeps the list of sources that play or wait, and once a frame turns it into a fresh list of
// voices for the mixer, if there is one. Sources join through enlist() and leave inside update()
// when they finish or are destroyed. A null mixer_ is the silent service, whose sources advance
// all the same.
Audio::Audio(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
Audio::~Audio() = default;

std::unique_ptr<Audio> Audio::silent() { return std::unique_ptr<Audio>(new Audio(nullptr)); }

std::unique_ptr<Audio> Audio::openDevice(const DeviceOptions& options) {
  auto mixer = openDeviceMixer(options.device);
  if (!mixer) {
    spdlog::warn("no sound device {}: the game plays in silence",
                 options.device.empty() ? "by default" : "named \"" + options.device + "\"");
    return silent();
  }
  return std::unique_ptr<Audio>(new Audio(std::move(mixer)));
}

std::unique_ptr<Audio> Audio::loopback(const LoopbackOptions& options) {
  auto mixer = openLoopbackMixer(options.sampleRate);
  if (!mixer)
    throw Fault("the sound library cannot mix into memory at " + std::to_string(options.sampleRate) + " Hz");
  return std::unique_ptr<Audio>(new Audio(std::move(mixer)));
}

void Audio::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

std::span<const float> Audio::lastMix() const {
  return mixer_ ? mixer_->lastMix() : std::span<const float>{};
}

int Audio::sampleRate() const { return mixer_ ? mixer_->sampleRate() : 0; }
int Audio::voiceCount() const { return static_cast<int>(voices_.size()); }

void Audio::enlist(AudioSource& source) {
  source.enlisted_ = true;
  sources_.emplace_back(source);
}

// The adopted sources still have enlisted_ set, so they would not enlist themselves here on their
// next play. References to destroyed sources are dropped.
void Audio::adoptSources(Audio& previous) {
  volume_ = previous.volume_;
  for (auto& ref : previous.sources_)
    if (ref) sources_.push_back(std::move(ref));
  previous.sources_.clear();
}

void Audio::update(World& engine) {
  const double now = engine.time().time();
  const float realSeconds = engine.time().unscaledDeltaTime();
  voices_.clear();
  std::erase_if(sources_, [&](const Ref<AudioSource>& ref) {
    AudioSource* source = ref.get();
    if (!source) return true;
    if (!source->advance(now, realSeconds)) {
      // Clearing the flag lets the next play() enlist the source again.
      source->enlisted_ = false;
      return true;
    }
    // Comes after advance(), so that the voices carry this frame's positions.
    source->collect(volume_, voices_);
    return false;
  });
  // An empty list is passed on too: that is how the mixer learns to stop voices that are gone.
  if (mixer_) mixer_->sync(voices_);
}

}  // namespace eng
