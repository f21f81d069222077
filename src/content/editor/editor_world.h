// The level editor's world: a cliff to start from and one to finish on in each of the four themes,
// the start marker, the finish line and the length's end points, the crash zone below, and the
// gizmo that moves and turns the pieces.
#pragma once

#include <array>
#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/ref.h"

namespace eng {
class Camera;
class Engine;
class Object;
}  // namespace eng

namespace content {

/// The themes' worlds, theme 0 first: the canyon (the one theme with fog), the harbour, the
/// forest and the city.
inline constexpr std::array<int, 4> kThemeWorlds = {1, 2, 3, 5};
/// Where the finish stands for each length, 1 = 250 units, 2 = 500, 3 = 1000.
inline constexpr std::array<float, 3> kEndpointX = {250, 500, 1000};
/// The tutorial's finish, where its ride goes over a gap from a kicker that the player lays.
inline constexpr float kTutorialFinishX = 48.5f;

struct EditorWorld {
  /// Each theme's scenery, by theme number, the theme held in the classic menu's number shown.
  std::vector<eng::Ref<eng::Object>> themes;
  /// Each theme's sky, light and fog.
  std::vector<eng::Atmosphere> skies;
};

/// The world of the editor, or of its tutorial: the start and finish cliffs where the finish of
/// the length held in the classic menu's number stands, or the tutorial's own.
EditorWorld composeEditorWorld(eng::Engine& e, bool tutorial);

/// The gizmo "RTControllers", which picks through `camera`: a handle in its middle that moves the
/// piece and a ring round it that turns it, drawn over the pieces.
eng::Object& composeGizmo(eng::Engine& e, eng::Camera& camera);

/// Where the tutorial wants its first piece: a ghost of it in a yellow frame.
void composeTutorialTarget(eng::Engine& e);

}  // namespace content
