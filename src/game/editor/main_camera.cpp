// The editor camera's button controls: their counters start at one, and a lifted pointer lets
// go of every held button but the zoom-out one.
#include "game/editor/main_camera.h"

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "game/editor/rt_controller.h"

void MainCamera::onStart() {
  x = y = z = 1;
  mee = this;
}

void MainCamera::onFrame() {
  if (RTController::selectedObject) return;
  if (!eng::engine().input().pointerHeld())
    LeftPressed = RightPressed = UpPressed = DownPressed = ZoominPressed = false;
}
