// The environment of a scene: its sky, sun, ambient light and fogs. Colours are display values.
// Light and fog are found at the vertices and blended across faces, so long faces that must show a
// change of either are subdivided.
#pragma once

#include <optional>

#include "engine/maths/pose.h"
#include "engine/scene/component.h"

namespace eng {

/// How a scene's sky, sun, ambient light and fogs look: a value, so that a table of looks can hold
/// one for each place.
struct Atmosphere {
  // The sky: a gradient from the horizon up to the top colour, reached at `skyTopElevation`,
  // through a middle colour at `skyMiddleHeight` of the way (by default three quarters of the way
  // from the horizon colour to the top one, so that the sky darkens quickly above the horizon).
  vec3 skyTop{0.30f, 0.22f, 0.49f};
  vec3 skyHorizon{1.0f, 0.75f, 0.58f};
  std::optional<vec3> skyMiddle;
  float skyMiddleHeight = 0.5f;
  float skyTopElevation = 35;  // degrees above the horizon

  // The sun. Its light falls on faces by N.L; its disc and glow sit in the sky, where the sun is
  // unless `sunDiscDirection` puts them elsewhere (a scene lit from the front with the sun behind).
  vec3 sunDirection{0.3f, 0.35f, 0.89f};  // toward the sun; normalised when drawn
  std::optional<vec3> sunDiscDirection;
  vec3 sunColour{0.55f, 0.45f, 0.35f};  // light added to a face turned full on
  vec3 sunDiscColour{1.0f, 0.95f, 0.82f};
  float sunDiscSize = 7;  // degrees across; 0 hides the disc
  vec3 sunGlowColour{1.0f, 0.62f, 0.42f};
  float sunGlowSize = 40;  // degrees across; 0 hides the glow
  float sunGlowStrength = 0.6f;

  // Ambient light, from the sky above and the ground below, blended by the face's normal.
  vec3 ambientSky{0.72f, 0.62f, 0.74f};
  vec3 ambientGround{0.50f, 0.38f, 0.40f};

  // Distance fog, reaching its colour fully at `fogEnd`.
  vec3 fogColour{1.0f, 0.75f, 0.58f};
  float fogStart = 30;  // metres from the camera
  float fogEnd = 400;

  // Height fog fills the ground below `heightFogTop`, thicker the deeper it goes.
  vec3 heightFogColour{0.70f, 0.45f, 0.45f};
  float heightFogTop = -5;         // world y, metres
  float heightFogDensity = 0.05f;  // per metre below the top; 0 turns it off
};

/// One a scene; the renderer uses the first one that is active (a neutral one when there is none).
class Environment : public Component, public Atmosphere {};

}  // namespace eng
