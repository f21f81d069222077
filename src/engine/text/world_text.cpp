// World text: the glyph quads of the shared text layout, turned into a mesh in the object's units.
#include "engine/text/world_text.h"

#include "engine/render/mesh.h"
#include "engine/text/font_set.h"

namespace eng {
namespace {

/// The em the text is laid out at: that of the atlas's fields, so that the distances keep their
/// own scale and the glyphs' smoothing reach stays what the fields hold.
constexpr float kLayoutEm = static_cast<float>(FontSet::kFieldEm);  // px

Material glyphMaterial(const std::shared_ptr<Texture>& atlas) {
  return {.shading = Shading::Distance,
          .texture = atlas,
          .blend = Blend::Alpha,
          .depthWrite = false,
          .fog = false};
}

/// How far along its width a box's origin lies for each alignment.
float originShare(Align align) {
  switch (align) {
    case Align::Left:
      return 0;
    case Align::Centre:
      return 0.5f;
    case Align::Right:
      return 1;
  }
  return 0.5f;
}

}  // namespace

void WorldText::refresh() {
  const float unitsPerPx = characterSize / kLayoutEm;
  const float widthPx = maxWidth > 0 && unitsPerPx > 0 ? maxWidth / unitsPerPx : 0;
  const TextStyle style{.size = kLayoutEm,
                        .align = align,
                        .valign = anchor,
                        .lineHeight = lineHeight,
                        .wrap = false,
                        .shrinkToFit = widthPx > 0};
  // A side of no size is free: the alignment then places the lines about the origin. A box of
  // the widest width is moved so that the origin keeps its place on the lines.
  const ScreenRect box{vec2(-widthPx * originShare(align), 0), vec2(widthPx, 0)};
  const TextQuads laid = textQuads(text, box, style);
  Laid now{text, characterSize, lineHeight, maxWidth, align, anchor, laid.atlas};
  if (material().colour != colour) material().colour = colour;
  if (now == laid_ && mesh) return;
  laid_ = std::move(now);

  auto built = std::make_shared<Mesh>();
  built->name = "text";
  for (const TextQuad& q : laid.quads) {
    const auto first = static_cast<std::uint32_t>(built->positions.size());
    // The layout goes round each quad from its bottom left towards the right; the mesh goes up
    // first, so that the quad runs clockwise seen from the reader.
    for (int corner : {0, 3, 2, 1}) {
      built->positions.push_back(vec3(q.corners[static_cast<size_t>(corner)] * unitsPerPx, 0));
      built->uvs.push_back(q.uvs[static_cast<size_t>(corner)]);
      built->colours.push_back(q.colour);
      built->normals.push_back(vec3(q.ink.edge, q.ink.softness, 0));
    }
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) built->indices.push_back(first + k);
  }
  built->recalculateBounds();
  mesh = std::move(built);
  Material& m = material();
  m = glyphMaterial(laid.atlas);
  m.colour = colour;
  size_ = laid.metrics.size * unitsPerPx;
  lines_ = laid.metrics.lines;
}

}  // namespace eng
