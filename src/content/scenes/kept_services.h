// The objects kept across scene loads: the two language tables, the scene loader with its overlay, the
// toast, the store of user levels and the services hub. Every scene asks for them; they are made
// once.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void composeKeptServices(eng::Engine& engine);

}  // namespace content
