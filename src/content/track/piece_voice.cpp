#include "content/track/piece_voice.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/sound/sound_manager.h"
#include "game/track/contact_names.h"

namespace content::pieces {

void PieceVoice::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (!onWheel || !contact.other) return;
  const std::string& name = contact.other->name();
  if (name == names::kFrontWheel || name == names::kRearWheel) cue();
}

void PieceVoice::cue() {
  if (once && cued_) return;
  cued_ = true;
  if (burst) burst->play();
  if (delay > 0)
    after(delay, &PieceVoice::sound);
  else
    sound();
}

void PieceVoice::sound() {
  // The in-level effects' mute holds for the pieces too.
  if (!clip || SoundManager::ismutesound) return;
  if (!source_) source_ = &object().add<eng::AudioSource>();
  source_->playOneShot(clip, volume);
}

}  // namespace content::pieces
