// The channels: each plays a clip of its own list, unless the sounds are muted or the index is
// outside the list.
#include "game/sound/sound_manager.h"

#include "engine/audio/audio_source.h"

void SoundManager::playOn(eng::AudioSource* source, const Clips& clips, int index, float delay) {
  if (ismutesound || !source || index < 0 || index >= static_cast<int>(clips.size())) return;
  source->clip = clips[static_cast<size_t>(index)];
  source->playDelayed(delay);
}

void SoundManager::PlaySource2Clip(int clipindex, float delayy) {
  playOn(SOURCE2.get(), source2clips, clipindex, delayy);
}

void SoundManager::playBikeSound(int clipindex, float delay, bool isloop) {
  if (SOURCE4 && !ismutesound) SOURCE4->loop = isloop;
  playOn(SOURCE4.get(), source4clips, clipindex, delay);
}

void SoundManager::stopBikeSound() {
  if (!ismutesound && SOURCE4) SOURCE4->stop();
}
