// The mute buttons: a press flips, and showing one puts its state back on the sound manager.
#include "game/sound/mute_toggles.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/sound/sound_manager.h"

MuteMusic::MuteMusic() : MuteToggle(IsMute, &SoundManager::DisableMusic, &SoundManager::EnableMusic) {}

MuteSounds::MuteSounds() : MuteToggle(IsMute, &SoundManager::DisableSounds, &SoundManager::EnableSounds) {}

void MuteToggle::OnClick() {
  isMute_ = !isMute_;
  updateStatus();
}

void MuteToggle::onEnable() {
  thisImage = object().get<eng::ui::Image>();
  updateStatus();
}

void MuteToggle::updateStatus() {
  if (SoundManager* sound = SoundManager::obj.get()) (sound->*(isMute_ ? mute_ : unmute_))();
  if (eng::ui::Image* image = thisImage.get()) image->overrideSprite = isMute_ ? muteTex : unMuteTex;
}
