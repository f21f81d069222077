// Materials: how a surface is shaded, blended and sorted.
#pragma once

#include <memory>

#include "engine/maths/pose.h"

namespace eng {

class Texture;

enum class Shading {
  Lit,     // vertex colour x texture x colour, lit by sky, ground and sun, fogged
  Unlit,   // vertex colour x texture x colour
  Sprite,  // as Unlit, for textured quads: never culled by facing
  /// Unlit glyphs: the texture's alpha is a distance field, inked past the edge and softness that
  /// each vertex carries in its normal's x and y (text that stands in the 3D world).
  Distance,
};

enum class Blend {
  Opaque,
  Alpha,     // over what is behind, by the alpha
  Additive,  // adds light: glows, shafts, sparks
  Multiply,  // darkens: overlays and shade
};

struct Material {
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  /// Queues from this one on are drawn back to front after the opaque ones.
  static constexpr int kFirstTransparentQueue = 2500;

  Shading shading = Shading::Lit;
  vec4 colour{1};
  std::shared_ptr<Texture> texture;  // none samples white
  /// Added to every texture coordinate, in widths and heights of the texture: scrolling belts,
  /// water and signs.
  vec2 textureOffset{0};
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  bool depthWrite = true;
  bool depthTest = true;
  bool fog = true;
  /// Lower queues draw first; 0 takes the blend's own (opaque 2000, others 3000).
  int renderQueue = 0;

  int queue() const {
    if (renderQueue != 0) return renderQueue;
    return blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue;
  }
  bool transparent() const { return queue() >= kFirstTransparentQueue; }

  /// A white lit opaque material, drawn by renderers that were given none.
  static const Material& standard();
};

}  // namespace eng
