// Audio sources: what they play, and how their sounds move on from frame to frame.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

/// A sound that has played to its end keeps its voice this much longer, so that a device that
/// runs a little behind the game's frames is not cut off before the last of it.
constexpr double kTail = 0.05;         // s
constexpr double kWaitEpsilon = 1e-4;  // s; game time is a sum of frame times

std::uint64_t nextVoice() {
  static std::uint64_t voice = 0;
  return ++voice;
}

float rateOf(float pitch) { return std::clamp(pitch, 0.0f, AudioSource::kMaxPitch); }

}  // namespace

AudioSource::~AudioSource() = default;

AudioSource::Sound AudioSource::begin(std::shared_ptr<const AudioClip> sound, double delay) {
  const double now = object().engine().time().time();
  return Sound{.clip = std::move(sound), .voice = nextVoice(), .startsAt = now + std::max(0.0, delay)};
}

void AudioSource::enlist() {
  if (!enlisted_) object().engine().audio().enlist(*this);
}

void AudioSource::play() { playDelayed(0); }

void AudioSource::playDelayed(float seconds) {
  if (!isActiveAndEnabled() || !clip) return;
  main_ = begin(clip, seconds);
  paused_ = false;
  enlist();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
  if (!isActiveAndEnabled() || !sound) return;
  if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
  Sound& shot = oneShots_.emplace_back(begin(std::move(sound), 0));
  shot.volumeScale = std::max(0.0f, volumeScale);
  enlist();
}

void AudioSource::stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::pause() { paused_ = true; }
void AudioSource::unpause() { paused_ = false; }

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const auto sounding = [](const Sound& s) { return s.position < s.clip->length(); };
  if (main_ && main_->clip == clip && (loop || sounding(*main_))) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

bool AudioSource::advance(double now, float realSeconds) {
  if (main_ && main_->clip != clip) main_.reset();
  const float rate = paused_ ? 0 : rateOf(pitch);
  const auto move = [&](Sound& s) {
    if (paused_) {
      s.rate = 0;
    } else if (!s.sounding) {
      // Due now: it starts at the beginning of this frame's mix.
      s.sounding = now + kWaitEpsilon >= s.startsAt;
      s.rate = rate;
    } else {
      // The mixer played the last frame at the rate of then; this frame's rate is heard from now.
      s.position += realSeconds * std::exchange(s.rate, rate);
    }
  };
  const auto over = [](const Sound& s) { return s.position >= s.clip->length() + kTail; };
  if (main_) {
    move(*main_);
    const double length = main_->clip->length();
    if (loop && length > 0) {
      main_->position = std::fmod(main_->position, length);
    } else if (over(*main_)) {
      main_.reset();
    }
  }
  for (Sound& shot : oneShots_) move(shot);
  std::erase_if(oneShots_, over);
  return main_ || !oneShots_.empty();
}

void AudioSource::collect(float listenerVolume, std::vector<Voice>& out) const {
  const float gain = std::clamp(volume, 0.0f, 1.0f) * (mute ? 0.0f : 1.0f) * listenerVolume;
  const float rate = rateOf(pitch);
  const bool held = paused_ || rate <= 0;
  const auto add = [&](const Sound& s, bool loops) {
    if (!s.sounding) return;
    out.push_back({.id = s.voice,
                   .clip = s.clip,
                   .position = s.position,
                   .gain = std::min(1.0f, gain * s.volumeScale),
                   .pitch = rate,
                   .loop = loops,
                   .held = held});
  };
  if (main_) add(*main_, loop);
  for (const Sound& shot : oneShots_) add(shot, false);
}

}  // namespace eng
