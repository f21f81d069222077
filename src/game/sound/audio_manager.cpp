// The level's jingles. They obey the sounds switch: a player who turned the sounds off hears no
// jingle either, and one that plays stops when they go off.
#include "game/sound/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/sound/sound_manager.h"

void Audiomanger::playJingle(int index) {
  eng::AudioSource* source = object().get<eng::AudioSource>();
  if (SoundManager::ismutesound || !source || index < 0 || index >= static_cast<int>(Allclips.size())) return;
  source->clip = Allclips[static_cast<size_t>(index)];
  source->loop = false;
  source->play();
}

void Audiomanger::Ingamesound() { playJingle(kStartClip); }
void Audiomanger::Levelfailsound() { playJingle(kFailClip); }
void Audiomanger::Levelcompletesound() { playJingle(kCompleteClip); }

void Audiomanger::onFrame() {
  eng::AudioSource* source = object().get<eng::AudioSource>();
  if (SoundManager::ismutesound && source && source->isPlaying()) source->stop();
}
