// Audiomanger: the level scene's jingles, played on the audio source of its own object.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace eng {
class AudioClip;
}

class Audiomanger : public eng::Behaviour {
 public:
  /// The jingle player of the current scene; empty where there is none.
  static inline eng::Ref<Audiomanger> Obj;

  /// 0: level start; 3: played by both result pages; 4: level complete.
  std::vector<std::shared_ptr<const eng::AudioClip>> Allclips;

  static constexpr int kStartClip = 0;
  static constexpr int kFailClip = 3;
  static constexpr int kCompleteClip = 4;

  // Each plays its clip once; nothing while the sounds are muted, without an audio source on the
  // object, or where the list has no such clip.
  void Ingamesound();
  void Levelfailsound();
  void Levelcompletesound();

 protected:
  void onCreate() override { Obj = this; }
  void onStart() override { Ingamesound(); }
  /// A jingle that plays when the sounds are switched off stops with them.
  void onFrame() override;

 private:
  void playJingle(int index);
};
