// The editor's sounds: one clip at a time on the sound player's source.
#include "game/editor/editor_sound.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

// Plays the editor's clips through the one AudioSource on this object. Both kinds of playing go
// through start(), which refuses a number outside Sounds, and Stopsound() ends either.
bool Leveleditorsound::start(int Number, bool loop) {
  auto* source = object().get<eng::AudioSource>();
  if (!source || Number < 0 || static_cast<size_t>(Number) >= Sounds.size()) {
    spdlog::warn("the editor has no sound {}", Number);
    return false;
  }
  source->clip = Sounds[static_cast<size_t>(Number)];
  if (!source->isPlaying()) source->play();
  source->loop = loop;
  return true;
}

void Leveleditorsound::Checksound(int Number) {
  // The stop is booked only if a clip was found, so a refused number cuts nothing off.
  if (start(Number, false)) after(kOnceFor, &Leveleditorsound::Stopsound);
}

void Leveleditorsound::Checksoundloop(int Number) { start(Number, true); }

void Leveleditorsound::Stopsound() {
  if (auto* source = object().get<eng::AudioSource>()) source->stop();
}
