// A set piece's own sound and burst of particles, played as the piece starts: on the message that
// starts it ("Startnow", "RotateObject"), when a wheel first enters its volume, or on the beat of a
// piece that runs by itself.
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
  /// Also cued every `beat` s of game time, `phase` s into each: counted on the game clock, as
  /// the sine movers swing, or from the voice's first frame, as the tween loopers run.
  float beat = 0;
  float phase = 0;
  bool onGameClock = false;
  /// Heard only while the main camera is within this many units of it along the line (0:
  /// anywhere): a piece that sounds on its own is not heard from the far end of the level.
  float earshot = 0;

  /// How many times it has been cued.
  int cues() const { return cues_; }

  void Startnow() { cue(); }
  void RotateObject() { cue(); }
  static inline const eng::Messages<PieceVoice> messages{{"Startnow", &PieceVoice::Startnow},
                                                         {"RotateObject", &PieceVoice::RotateObject}};

 protected:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;

 private:
  void cue();
  void sound();
  /// The number of the beat that the game time `now` falls in.
  double beatAt(double now) const;
  eng::Ref<eng::AudioSource> source_;
  int cues_ = 0;
  double start_ = 0;     // s of game time at the first frame
  double lastBeat_ = 0;  // the beat last cued
};

}  // namespace content::pieces
