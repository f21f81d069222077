// The scene's sound service.
#include "game/sound/sound_manager.h"

void SoundManager::PlaySource2Clip(int, float) {}
void SoundManager::stopBikeSound() {}
