// Sprites: textured quads, turned to face the camera or lying in their object's plane.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/tinted.h"

namespace eng {

class Texture;

class SpriteRenderer : public Component, public Tinted {
 public:
  std::shared_ptr<Texture> texture;  // none draws a plain quad
  vec2 size{1, 1};                   // metres, before the object's scale
  vec2 pivot{0.5f, 0.5f};            // the point of the quad at the object, 0..1 from bottom left
  vec4 colour{1};
  Blend blend = Blend::Alpha;
  /// Faces the camera when true; otherwise lies in the object's own xy plane, facing -z.
  bool billboard = true;
  /// Among transparent things, lower orders draw first, whatever their distance.
  int sortOrder = 0;
  bool fog = true;
  bool depthTest = true;

  vec4 tint() const override { return colour; }
  void setTint(vec4 rgba) override { colour = rgba; }
};

}  // namespace eng
