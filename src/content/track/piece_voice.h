// A set piece's own sound and burst of particles, played as the piece starts: on the message that
// starts it ("Startnow", "RotateObject") or when a wheel first enters its volume.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

namespace eng {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace eng

namespace content::pieces {

class PieceVoice : public eng::Behaviour {
 public:
  std::shared_ptr<const eng::AudioClip> clip;
  float volume = 1;
  float delay = 0;                      // s of game time after the cue
  eng::Ref<eng::ParticleSystem> burst;  // played with the sound, if set
  bool onWheel = false;                 // also cued by a wheel entering the volume
  bool once = false;                    // cued once for the level

  void Startnow() { cue(); }
  void RotateObject() { cue(); }
  static inline const eng::Messages<PieceVoice> messages{{"Startnow", &PieceVoice::Startnow},
                                                         {"RotateObject", &PieceVoice::RotateObject}};

 protected:
  void onTriggerEnter2D(const eng::Contact2D& contact) override;

 private:
  void cue();
  void sound();
  eng::Ref<eng::AudioSource> source_;
  bool cued_ = false;
};

}  // namespace content::pieces
