// Panning and zooming the editor's view with the fingers.
#include "game/editor/editor_camera.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/editor/inventory_list.h"
#include "game/editor/legacy_tutorial.h"
#include "game/editor/main_view.h"
#include "game/level/scene_3d_hud.h"
#include "game/names/object_names.h"

// Turns finger input into movement and zoom of the editor's view. Each frame, the controller notes
// a press or release, then calls pan() while its own drag is on and glide() otherwise. pan()
// leaves the finger's last movement in xdiff and ydiff; a release turns it into the speeds that
// glide() spends. With two fingers down the controller stands still, and PinchZoom changes the
// camera's field of view or orthographic size instead.
void RTCameraController::onStart() {
  me = this;
  after(kFindFinishAfter, &RTCameraController::SetXMaxLimit);
}

// Until this finds the finish, XMaxLimt is 0 and the view cannot go right of x = 0. If there is no
// finish, the old limit stays.
void RTCameraController::SetXMaxLimit() {
  if (const eng::Object* finish = eng::engine().find(names::kLevelEnd)) XMaxLimt = finish->position().x;
}

void RTCameraController::cameraSliderOnn(bool on) {
  XoutSpeed = YoutSpeed = xdiff = ydiff = 0;
  const eng::vec2 at = eng::engine().input().pointerPosition();
  initx = currentx = at.x;
  inity = currenty = at.y;
  cameraSliderOn = on;
}

// With a logical screen of 1000 by 600, x under 100 is refused, and so is y over 450 while the
// piece panel is open.
bool RTCameraController::panHere(float x, float y) {
  const eng::vec2 screen = eng::engine().logicalSize();
  if (x < kDeadEdge * screen.x) return false;
  return !(InventoryList::isOpen && y > kPanelBelow * screen.y);
}

void RTCameraController::onFrame() {
  eng::Input& input = eng::engine().input();
  if (input.touchCount() > 1) return;
  // A finger on a button of the HUD is the button's, and pans nothing.
  const bool onButton = input.touchCount() > 0 && input.takenByWidgets.contains(input.touches().front().id);
  if (input.pointerPressed() && !onButton && !MainView::nowinTestMode && !Editortarget::ispaused) {
    mouseDown = true;
    initx = input.pointerPosition().x;
    inity = input.pointerPosition().y;
  }
  if (input.pointerReleased()) {
    // Only a swipe of this view's own glides on after it.
    if (mouseDown) {
      // The glide starts at the last panned frame's movement: 10 pixels give 10 * 0.03 = 0.3 units
      // a frame. A finger that rested before lifting gives 0.
      XoutSpeed = xdiff * moveOffset;
      YoutSpeed = ydiff * moveOffset;
    }
    mouseDown = false;
  }
  if (!cameraSliderOn) return;
  mouseDown ? pan() : glide();
}

void RTCameraController::pan() {
  const eng::vec2 pointer = eng::engine().input().pointerPosition();
  currentx = pointer.x;
  currenty = pointer.y;
  xdiff = currentx - initx;
  ydiff = currenty - inity;
  // Moved on even where panning is refused, so that the view does not jump when the finger comes
  // back into the allowed area.
  initx = currentx;
  inity = currenty;
  if (!panHere(currentx, currenty)) return;
  // The camera moves against the finger, so that the track follows it.
  eng::Object& camera = object();
  eng::vec3 at = camera.position();
  const float nx = at.x - xdiff * moveOffset;
  at.x = nx > XLimit ? nx : XLimit;
  if (nx > XLimit && TutorialCheck::atStep({kLegacySwipeStep})) {
    TutorialCheck::pointArrow({0.27f, 0.71f, 0});
    TutorialCheck::HelpCount = kLegacySwipeStep + 1;
    after(kSwipePageAfter, &RTCameraController::swipedit);
  }
  if (nx > XMaxLimt) at.x = XMaxLimt;
  const float ny = at.y - ydiff * moveOffset;
  at.y = ny > YLimit ? ny : YLimit;
  camera.setPosition(at, eng::Move::Jump);
}

void RTCameraController::glide() {
  // pan() left the finger's last point in initx and inity, so a swipe that ended on a refused spot
  // does not glide.
  if (!panHere(initx, inity)) return;
  eng::Object& camera = object();
  eng::vec3 at = camera.position() - eng::vec3(XoutSpeed, YoutSpeed, 0);
  // From 0.3 the steps are 0.3, 0.27, 0.243 and so on, adding up to about 3 units if no limit is
  // met.
  XoutSpeed *= kGlideKept;
  YoutSpeed *= kGlideKept;
  if (!MainView::nowinTestMode && (at.y < YLimit || at.y > YMaxLimt)) {
    at.y = std::clamp(at.y, YLimit, YMaxLimt);
    YoutSpeed = 0;
  }
  if (at.x < XLimit || at.x > XMaxLimt) {
    // std::clamp needs its bounds in order; std::max keeps them so for a finish left of XLimit.
    at.x = std::clamp(at.x, XLimit, std::max(XLimit, XMaxLimt));
    XoutSpeed = 0;
  }
  camera.setPosition(at, eng::Move::Jump);
}

void RTCameraController::swipedit() {
  TutorialCheck::showPage(TutorialCheck::HelpCount);
  spdlog::info("{} count num", TutorialCheck::HelpCount);
}

// True only when the field of view was out of range and has been pulled back: 80 becomes 70.
bool PinchZoom::IsSizeLimitsCrossed() {
  eng::Camera* camera = _camera.get();
  if (!camera || (camera->fieldOfView >= kLimitLow && camera->fieldOfView <= kLimitHigh)) return false;
  camera->fieldOfView = std::clamp(camera->fieldOfView, kLimitLow, kLimitHigh);
  return true;
}

void PinchZoom::onFrame() {
  eng::Input& input = eng::engine().input();
  eng::Camera* camera = _camera.get();
  if (!camera || Editortarget::ispaused || input.touchCount() != 2) return;
  const auto& t = input.touches();
  const float now = glm::distance(t[0].position, t[1].position);
  // Taking off each finger's delta gives last frame's distance. Fingers going from 200 to 220
  // apart give a change of -20, which at 0.5 narrows the field of view from 60 to 50 degrees.
  const float before = glm::distance(t[0].position - t[0].delta, t[1].position - t[1].delta);
  const float change = before - now;
  if (camera->orthographic) {
    camera->orthographicSize = std::max(camera->orthographicSize + change * orthoZoomSpeed, kLeastSize);
  } else {
    camera->fieldOfView =
        std::clamp(camera->fieldOfView + change * perspectiveZoomSpeed, kNarrowest, kWidest);
  }
}
