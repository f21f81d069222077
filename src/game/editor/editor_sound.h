// Leveleditorsound: the editor's sound player, reached by messages to the scene object
// "Soundmanager": a clip once, a clip looped, or quiet.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

namespace eng {
class AudioClip;
}

class Leveleditorsound : public eng::Behaviour {
 public:
  static constexpr float kOnceFor = 0.5f;  // s that a clip played once is let run

  /// By number: 1 a piece deleted, 2 one moved (looped), 3 one turned (looped), 4 one made.
  std::vector<std::shared_ptr<const eng::AudioClip>> Sounds;

  void Checksound(int Number);
  void Checksoundloop(int Number);
  void Stopsound();

  static inline const eng::Messages<Leveleditorsound> messages{
      {"Checksound", &Leveleditorsound::Checksound},
      {"Checksoundloop", &Leveleditorsound::Checksoundloop},
      {"Stopsound", &Leveleditorsound::Stopsound}};

 private:
  /// Sets the source's clip to Sounds[Number] and plays it if it is quiet; false for a number
  /// with no clip.
  bool start(int Number, bool loop);
};
