// Replaying an effect in place: the pick-ups start the particle bursts that their scene holds ready.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

/// Plays every particle system of the object and of the objects below it.
inline void replayEffects(eng::Object& effect) {
  if (auto* fx = effect.get<eng::ParticleSystem>()) fx->play();
  for (const auto& child : effect.children()) replayEffects(*child);
}
