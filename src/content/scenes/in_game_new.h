// The campaign level scene "InGameNew": the camera, the level outcome hub, the level build and the
// bike in play.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerInGameNew(eng::Engine& engine);

}  // namespace content
