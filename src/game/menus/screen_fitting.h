// Screen fitting: the menus are laid out for one screen shape and corrected on others, by the
// ratio of an orthographic camera's aspect to the design's; the older screens scale their buttons
// with the screen width against a 1280-pixel reference.
#pragma once

#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Camera;
}

/// One object that UIResolutionSet corrects, on which property and axes, with its own factor.
struct ObjectCustom {
  enum TransformProperty { POSITION, ROTATION, SCALE };
  enum Direction { X, Y, Z, XY, YZ, XZ, XYZ };
  eng::Ref<eng::Object> MainObject;
  TransformProperty transformPropery = POSITION;
  Direction direction = X;
  float Multiply = 0;  // k: the correction makes a value v into (Multiplier - k) v
};

/// Measures its camera's aspect against the design resolution when it is created, publishes the
/// ratio as `Multiplier`, and corrects its objects by it.
class UIResolutionSet : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> UICamera;  // none: the camera of the object tagged "MainCamera"
  eng::vec2 DefaultRes{1280, 720};
  std::vector<ObjectCustom> UIObjects;
  float screenHeight = 0, screenWidth = 0;  // world units the camera sees
  float currentAspectRatio = 0, defaultAspectRatio = 0;

  static inline float Multiplier = 0;
  static inline bool isDefaultResolution = false;

  static float newPosX(float x) { return Multiplier * x; }
  static float newScaleValue(float v) { return Multiplier * v; }
  static eng::vec3 checkScale(eng::vec3 s) { return {Multiplier * s.x, Multiplier * s.y, s.z}; }
  static eng::vec3 checkPosition(eng::vec3 p) { return p; }

 protected:
  void onCreate() override;

 private:
  void correct(const ObjectCustom& entry) const;
};

/// Corrects its own object by the published Multiplier when it starts.
class adjustToScreen : public eng::Behaviour {
 public:
  bool ShouldScale = false;  // the x scale too
  bool scalexy = false;      // the x and y scale, when ShouldScale is not set

 protected:
  void onStart() override;
};

/// The size arithmetic of the older screens' buttons: a texture w x h at a reference width keeps
/// its shape and scales with the screen width.
class Guitexscale : public eng::Behaviour {
 public:
  static inline float xval = 0, xdashval = 0, ydashval = 0, zval = 0;

  static void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen);
  static float xfun(float buttonwidth, float buttonheight);
  static float xdashfun(float buttonwidth, float pageres, float minscreen);
  static float ydashfun(float minscreen, float xdash);
  static float zfun();
};

/// Makes its UI graphic transparent to touches: they reach what lies behind it.
class GraphicIgnoreRaycast : public eng::Behaviour {
 public:
  static bool IsRaycastLocationValid(eng::vec2 /*screenPoint*/, const eng::Camera* /*camera*/) {
    return false;
  }

 protected:
  void onCreate() override;
};
