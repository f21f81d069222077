// Everything the game is made of, registered with an engine: scenes, templates and physics rules.
#pragma once

#include <string>

namespace eng {
class Engine;
}

namespace content {

/// The scene the game opens with.
inline const std::string kFirstScene = "InGameNew";

void registerGame(eng::Engine& engine);

}  // namespace content
