// The more-games side icon and slider page, composed in the game's theme for a menu scene.
#pragma once

namespace eng {
class Engine;
}

namespace content {

/// The template of one game's banner on the slider.
void registerMoreGames(eng::Engine& engine);
/// The side icon at the screen's left edge and the slider page over everything, both hidden
/// until the cross-promotion has games to show.
void composeMoreGames(eng::Engine& engine);

}  // namespace content
