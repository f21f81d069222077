// The pieces that act on their materials: textures that scroll (belts, water, signs) and
// surfaces that must draw in a given order.
#pragma once

#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

/// Scrolls a texture on the object's own copy of its material, by game time.
class MaterialMover : public eng::Behaviour {
 public:
  /// The name of the material's one texture; any other name has nothing to scroll.
  static constexpr const char* kMainTexture = "_MainTex";

  int materialIndex = 0;            // the renderer carries one material, number 0
  eng::vec2 uvAnimationRate{1, 0};  // texture widths and heights per second of game time
  std::string textureName = kMainTexture;
  eng::vec2 uvOffset{0};  // where the scroll stands

 protected:
  void onAfterFrame() override;
};

/// Sets the draw order of the object's shared material on its first frame.
class SetRenderQueue : public eng::Behaviour {
 public:
  int queue = 1;
  /// One queue a material, in order; an empty list changes nothing.
  std::vector<int> queues;

 protected:
  void onStart() override;
};
