// Everything the game is made of, registered with an engine: scenes, templates and physics rules.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerGame(eng::Engine& engine);
/// Reads every track and the models the game needs before it starts; throws std::runtime_error
/// with one line naming the first broken or missing file.
void checkContent();

}  // namespace content
