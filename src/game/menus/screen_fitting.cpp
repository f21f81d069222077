/*
 * Compares the camera's aspect with the design's at creation and rescales a configured list of
 * transforms by the ratio. The ratio is a static that adjustToScreen reads in its own onStart, so
 * a UIResolutionSet has to be created before that. The button arithmetic is separate: it leaves
 * its results in statics that the next call overwrites.
 */
#include "game/menus/screen_fitting.h"

#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "game/names/object_names.h"

namespace {

/// To the nearest thousandth, halves to the even neighbour.
float thousandths(float v) {
  return static_cast<float>(std::nearbyint(static_cast<double>(v) * 1000) / 1000);
}

/// (m - k) v, computed the way the layouts were tuned with: m v, then less k of that over m.
float corrected(float v, float m, float k) {
  // With v = 100, m = 1.25 and k = 0.25, a is 125 and the result 125 - 0.8 * 31.25 = 100. m must
  // not be zero.
  const float a = m * v;
  return a + (-1 / m) * (k * a);
}

// Rows follow the order of ObjectCustom::Direction, and -1 ends a row: XZ, the sixth, gives axes 0
// and 2. A change to the enum needs the same change here.
constexpr int kAxes[][3] = {{0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {0, 1, -1},
                            {1, 2, -1},  {0, 2, -1},  {0, 1, 2}};

}  // namespace

void UIResolutionSet::onCreate() {
  // Both aspects are rounded alike so that equal shapes compare equal: 1280x720 and 1920x1080 both
  // give 1.778. A 2400x1080 screen gives 2.222 and a Multiplier of about 1.25.
  defaultAspectRatio = thousandths(DefaultRes.x / DefaultRes.y);
  if (!UICamera)
    if (eng::Object* main = object().engine().findWithTag(names::kTagMainCamera))
      UICamera = main->get<eng::Camera>();
  const eng::Camera* camera = UICamera.get();
  if (!camera) {
    spdlog::info("No Camera found with the tag MainCamera");
    return;
  }
  if (!camera->orthographic) {
    spdlog::info("It works for only OrthoGraphic Cameras");
    return;
  }
  const eng::vec2 screen = camera->screenSize() * eng::vec2(camera->viewport.z, camera->viewport.w);
  currentAspectRatio = thousandths(screen.x / screen.y);
  screenHeight = 2 * camera->orthographicSize;
  screenWidth = screenHeight * currentAspectRatio;
  isDefaultResolution =
      std::abs(currentAspectRatio - defaultAspectRatio) <= std::numeric_limits<float>::epsilon();
  Multiplier = currentAspectRatio / defaultAspectRatio;
  // On the design's shape the entries must stay untouched: with Multiplier 1, an entry whose
  // Multiply is not zero would still be changed, to (1 - k) v.
  if (isDefaultResolution) return;
  for (const ObjectCustom& entry : UIObjects) correct(entry);
}

void UIResolutionSet::correct(const ObjectCustom& entry) const {
  eng::Object* o = entry.MainObject.get();
  if (!o) return;
  // Each axis is its own read, correction and write, as the combined directions were tuned.
  for (int axis : kAxes[entry.direction]) {
    if (axis < 0) break;
    switch (entry.transformPropery) {
      case ObjectCustom::POSITION: {
        // Position is corrected in world space, rotation and scale relative to the parent.
        eng::vec3 p = o->position();
        p[axis] = corrected(p[axis], Multiplier, entry.Multiply);
        o->setPosition(p, eng::Move::Jump);
        break;
      }
      case ObjectCustom::ROTATION: {
        eng::vec3 e = eng::eulerAngles(o->local().rotation);
        e[axis] = corrected(e[axis], Multiplier, entry.Multiply);
        o->setLocalRotation(eng::euler(e), eng::Move::Jump);
        break;
      }
      case ObjectCustom::SCALE: {
        eng::vec3 s = o->local().scale;
        s[axis] = corrected(s[axis], Multiplier, entry.Multiply);
        o->setLocalScale(s);
        break;
      }
    }
  }
}

void adjustToScreen::onStart() {
  eng::vec3 p = object().position();
  p.x = UIResolutionSet::newPosX(p.x);
  object().setPosition(p, eng::Move::Jump);
  eng::vec3 s = object().local().scale;
  if (ShouldScale) {
    s.x = UIResolutionSet::newScaleValue(s.x);
  } else if (scalexy) {
    s.x = UIResolutionSet::newScaleValue(s.x);
    s.y = UIResolutionSet::newScaleValue(s.y);
  }
  object().setLocalScale(s);
}

float Guitexscale::xfun(float buttonwidth, float buttonheight) { return buttonwidth / buttonheight; }
float Guitexscale::xdashfun(float buttonwidth, float pageres, float minscreen) {
  return buttonwidth * minscreen / pageres;
}
float Guitexscale::ydashfun(float minscreen, float xdash) { return minscreen / xdash; }
float Guitexscale::zfun() { return xval * ydashval; }

void Guitexscale::buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen) {
  // The order matters, as zfun reads the statics set just before it. For a 200x100 button, pageres
  // 1280 and minscreen 640: xval 2, xdashval 100, ydashval 6.4, zval 12.8; 640 / 12.8 gives back
  // the scaled height, 50.
  xval = xfun(buttonwidth, buttonheight);
  xdashval = xdashfun(buttonwidth, pageres, minscreen);
  ydashval = ydashfun(minscreen, xdashval);
  zval = zfun();
}

void GraphicIgnoreRaycast::onCreate() {
  if (auto* graphic = object().get<eng::ui::Widget>()) graphic->raycastTarget = false;
}
