#include "content/track/piece_voice.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "game/names/object_names.h"
#include "game/sound/sound_manager.h"

namespace content::pieces {

void PieceVoice::onStart() {
  start_ = eng::time().time();
  // Counted from its first frame, a voice's first beat is now; on the game clock, the next.
  lastBeat_ = onGameClock ? beatAt(start_) : -1;
}

double PieceVoice::beatAt(double now) const {
  const double t = (onGameClock ? now : now - start_) - phase;
  return std::floor(t / beat);
}

void PieceVoice::onFrame() {
  if (beat <= 0) {
    rest(eng::Hook::Frame);  // a voice cued only by messages and wheels has no clock to watch
    return;
  }
  const double n = beatAt(eng::time().time());
  if (n <= lastBeat_) return;
  lastBeat_ = n;
  cue();
}

void PieceVoice::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (!onWheel || !contact.other) return;
  const std::string& name = contact.other->name();
  if (name == names::kFrontWheel || name == names::kRearWheel) cue();
}

void PieceVoice::cue() {
  if (once && cues_ > 0) return;
  ++cues_;
  if (burst) burst->play();
  if (delay > 0)
    after(delay, &PieceVoice::sound);
  else
    sound();
}

void PieceVoice::sound() {
  // The in-level effects' mute holds for the pieces too.
  if (!clip || SoundManager::ismutesound) return;
  if (earshot > 0)
    if (const eng::Object* camera = object().engine().findWithTag(names::kTagMainCamera))
      if (std::abs(camera->position().x - object().position().x) > earshot) return;
  if (!source_) source_ = &object().add<eng::AudioSource>();
  source_->playOneShot(clip, volume);
}

}  // namespace content::pieces
