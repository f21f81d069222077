// SoundManager: the sound service of a scene: its effect channels, each with a list of clips
// addressed by index, and the game's mute switches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace eng {
class AudioSource;
class AudioClip;
}  // namespace eng

class SoundManager : public eng::Behaviour {
 public:
  using Clips = std::vector<std::shared_ptr<const eng::AudioClip>>;

  /// The sound manager of the current scene; empty in a scene without one.
  static inline eng::Ref<SoundManager> obj;
  static inline bool ismutemusic = false;
  static inline bool ismutesound = false;

  eng::Ref<eng::AudioSource> SOURCE2;  // in-level effects: crash, bomb, save point, fire
  eng::Ref<eng::AudioSource> SOURCE4;  // the engine loop
  Clips source2clips, source4clips;

  /// Plays that clip of the in-level effects channel after `delayy` seconds.
  void PlaySource2Clip(int clipindex, float delayy);
  /// Puts that engine clip on the engine channel and plays it after `delay` seconds.
  void playBikeSound(int clipindex, float delay, bool isloop);
  void stopBikeSound();
  void StopBgM() {}
  void PlaySource1Clip(int, float) {}
  void PlaySource3Clip(int, float, const std::string&) {}
  void EnableMusic() { ismutemusic = false; }
  void DisableMusic() { ismutemusic = true; }
  void EnableSounds() { ismutesound = false; }
  void DisableSounds() { ismutesound = true; }

 protected:
  void onCreate() override { obj = this; }

 private:
  void playOn(eng::AudioSource* source, const Clips& clips, int index, float delay);
};
