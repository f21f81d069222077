// The scene "BaseScene", which start-up opens: the house ad full screen when there is one, else
// straight on to the scene that the settings name.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerBaseScene(eng::Engine& engine);

}  // namespace content
