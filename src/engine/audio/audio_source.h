// An audio source: a component that plays clips in 2D, with loop, volume, pitch, mute and delays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace eng {

class Audio;
class AudioClip;
struct Voice;

/// What a source is set to; changes are heard from the next mixer update.
struct AudioSettings {
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  /// 0..1; values outside are held to that range.
  float volume = 1;
  /// The playback rate: 2 plays an octave up in half the time, 0 holds the sound where it is.
  /// Held to 0..kMaxPitch.
  float pitch = 1;
  /// Silent, yet it plays on and ends as it would.
  bool mute = false;
  /// Plays the clip whenever the source is switched on (and its object is active).
  bool playOnEnable = false;
};

/// A source plays its clip, and one-shots over it, as the game's time and the mixer allow. Its
/// playing is counted in unscaled frames, so sounds go on while the game is paused unless the game
/// stops them, and every run hears the same. A source that is off, or on an inactive object, is
/// silent and plays nothing.
class AudioSource : public Component, public AudioSettings {
 public:
  static constexpr float kMaxPitch = 3;
  /// One-shots that play at once on a source; another one ends the oldest.
  static constexpr size_t kMaxOneShots = 16;

  explicit AudioSource(AudioSettings settings = {}) : AudioSettings(std::move(settings)) {}
  ~AudioSource() override;

  /// Plays the clip from its start, or restarts it.
  void play();
  /// Plays the clip from its start after `seconds` of game time; it counts as playing meanwhile.
  void playDelayed(float seconds);
  /// Plays `clip` once over whatever the source plays, with the source's volume times
  /// `volumeScale`.
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  /// Stops the clip, the one-shots and a delayed start.
  void stop();
  /// Holds everything where it is; unpause() goes on from there, play() starts over.
  void pause();
  void unpause();
  /// The clip plays or waits for its delay, or a one-shot plays; nothing counts while paused. A
  /// clip changed while it plays stops it.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Audio;
  struct Sound {
    std::shared_ptr<const AudioClip> clip;
    std::uint64_t voice = 0;  // the mixer's handle on this playing of the clip
    double position = 0;      // s into the clip
    double startsAt = 0;      // game time
    float volumeScale = 1;
    float rate = 0;         // the rate it sounded at in the last frame
    bool sounding = false;  // it has started, at the beginning of a frame's mix
  };
  Sound begin(std::shared_ptr<const AudioClip> clip, double delay);
  void enlist();
  /// Moves the sounds on by one frame, at game time `now`; false once nothing plays or waits.
  bool advance(double now, float realSeconds);
  /// What sounds now, as the mixer's voices.
  void collect(float listenerVolume, std::vector<Voice>& out) const;

  std::optional<Sound> main_;
  std::vector<Sound> oneShots_;
  bool paused_ = false;
  bool enlisted_ = false;  // in the mixer's list of sources to update
};

}  // namespace eng
