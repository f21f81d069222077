// Drawing the screen-space pictures and texts on the immediate layer.
#include "engine/ui/screen_space.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

/// The object's point on screen, in logical pixels from the bottom left.
vec2 anchorOf(const Object& o) {
  const vec2 screen = World::current().logicalSize();
  // An x of 0.5 on a screen 1280 wide gives 640.
  return vec2(o.position()) * screen;
}

// All four edges count as inside, so two rectangles that touch both take a point on their shared
// edge.
bool inside(const ScreenRect& r, vec2 p) {
  return p.x >= r.position.x && p.x <= r.position.x + r.size.x && p.y >= r.position.y &&
         p.y <= r.position.y + r.size.y;
}

// Null while the world has no renderer; both draw methods then draw nothing.
ImmediateLayer* layer() {
  Renderer* renderer = World::current().renderer();
  return renderer ? &renderer->immediate() : nullptr;
}

}  // namespace

ScreenRect ScreenTexture::screenRect() const {
  return {anchorOf(object()) + pixelInset.position, pixelInset.size};
}

bool ScreenTexture::hitTest(vec2 screenPoint) const {
  // Colour plays no part here, so a picture faded to nothing still takes hits while it is active
  // and enabled.
  return isActiveAndEnabled() && inside(screenRect(), screenPoint);
}

void ScreenTexture::onDrawImmediate() {
  if (ImmediateLayer* l = layer(); l && colour.a > 0) l->rect(screenRect(), texture, colour);
}

// Half the box is taken off to get the bottom left corner: a 600 by 80 box anchored at (640, 360)
// without offset starts at (340, 320).
ScreenRect ScreenText::screenRect() const { return {anchorOf(object()) + pixelOffset - box * 0.5f, box}; }

bool ScreenText::hitTest(vec2 screenPoint) const {
  // Tests the whole box, not the letters, even when the text is empty.
  return isActiveAndEnabled() && inside(screenRect(), screenPoint);
}

void ScreenText::onDrawImmediate() {
  if (ImmediateLayer* l = layer(); l && !text.empty()) drawText(*l, text, screenRect(), style);
}

}  // namespace eng
