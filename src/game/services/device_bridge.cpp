// The back key, read once a frame.
#include "game/services/device_bridge.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "game/services/back_stack.h"

void PellamLibHandler_Pellam::onFrame() {
  if (eng::engine().input().keyPressed(eng::Key::Escape)) OnBackButton();
}

void PellamLibHandler_Pellam::OnBackButton() {
  if (::StackManager* stack = StackManager.get(); stack && stack->runNewest()) return;
  // With nothing to close, the way out of the game: the exit dialog comes with the companion.
  nativeDialogType = NativeDialogType::EXITPAGE;
  spdlog::info("back with nothing open: Do you want to exit?");
}
