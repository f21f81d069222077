// The scene "SampleScene", the first of the game: it holds the services hub while the start-up
// runs, under the game's title, and gives way to "BaseScene".
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerSampleScene(eng::Engine& engine);

}  // namespace content
