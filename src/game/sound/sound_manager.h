// SoundManager: the sound service of a scene, with its music, jingle, effect and engine channels.
#pragma once

#include "engine/scene/behaviour.h"

class SoundManager : public eng::Behaviour {
 public:
  /// The sound manager of the current scene; empty in a scene without one.
  static inline eng::Ref<SoundManager> obj;
  static inline bool ismutemusic = false;
  static inline bool ismutesound = false;

  void PlaySource2Clip(int clipindex, float delay);
  void stopBikeSound();

 protected:
  void onCreate() override { obj = this; }
};
