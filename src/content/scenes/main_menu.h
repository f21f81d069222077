// The scene "MainMenu". Until the carousels exist it seeds and clears what the menu does, shows the
// game's title and goes on to the newest open level.
#pragma once

namespace eng {
class Engine;
}

namespace content {

void registerMainMenu(eng::Engine& engine);

}  // namespace content
