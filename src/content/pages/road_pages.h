// The 2D road to a level: the world page with its five worlds and the level page with the row of
// tiles, the play and back buttons.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace eng {
class Engine;
}  // namespace eng

class LevelSelection_Tarnwick;
class SelectWorld_TW;

namespace content {

struct RoadPages {
  eng::Ref<SelectWorld_TW> worlds;
  eng::Ref<LevelSelection_Tarnwick> levels;
};

/// Composes both pages, hidden, on a canvas of their own. `levelsPerWorld` counts the levels
/// that each world has to ride, world 1 first; the row opens none beyond them.
RoadPages composeRoadPages(eng::Engine& engine, std::vector<int> levelsPerWorld);

}  // namespace content
