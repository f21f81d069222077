// The level editor's scenes: "LevelEditor", where the player builds a level and test-rides it,
// and "TutorialScene", the same editor with its tutorial.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerLevelEditor(eng::Engine& engine);

}  // namespace content
