// The editor camera's touch controls: a one-finger swipe pans the view over the track and lets it
// glide on, inside a box that ends at the level's finish; a two-finger pinch zooms.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

namespace eng {
class Camera;
}

class RTCameraController : public eng::Behaviour {
 public:
  static inline eng::Ref<RTCameraController> me;
  static constexpr float kGlideKept = 0.9f;  // share of the glide kept from frame to frame
  static constexpr float kDeadEdge = 0.1f;   // share of the width, on the left, that never pans
  static constexpr float kPanelBelow =
      0.75f;  // share of the height above which an open piece panel takes the finger
  static constexpr float kFindFinishAfter = 1;  // s: the finish has been placed by then
  static constexpr int kLegacySwipeStep = 3;    // the older tutorial's step that teaches the swipe
  static constexpr float kSwipePageAfter = 1;   // s

  bool cameraSliderOn = true;
  bool mouseDown = false;
  float initx = 0, inity = 0, currentx = 0, currenty = 0;  // pixels, y from the bottom
  float xdiff = 0, ydiff = 0;
  float XoutSpeed = 0, YoutSpeed = 0;  // units a frame, after the finger lifts
  float moveOffset = 0.03f;            // units a pixel
  float XLimit = 0, XMaxLimt = 0;
  float YLimit = -10, YMaxLimt = 80;

  /// Allows panning or not; either way the pan starts again from where the pointer is, with no
  /// jump and no glide.
  void cameraSliderOnn(bool on);
  void SetXMaxLimit();
  /// The older tutorial's page after its swipe.
  void swipedit();

  static inline const eng::Messages<RTCameraController> messages{
      {"SetXMaxLimit", &RTCameraController::SetXMaxLimit}, {"swipedit", &RTCameraController::swipedit}};

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  void pan();
  void glide();
  /// The pointer is where panning is allowed: not the left edge, nor an open piece panel.
  static bool panHere(float x, float y);
};

/// A two-finger pinch: fingers moving apart zoom in.
class PinchZoom : public eng::Behaviour {
 public:
  static constexpr float kLeastSize = 0.1f;
  static constexpr float kNarrowest = 45, kWidest = 90;    // degrees
  static constexpr float kLimitLow = 50, kLimitHigh = 70;  // degrees, of IsSizeLimitsCrossed

  eng::Ref<eng::Camera> _camera;
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;

  bool IsSizeLimitsCrossed();

 protected:
  void onFrame() override;
};
