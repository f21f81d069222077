// The editor tutorial's interface: its pages, a picture with a few words each, the arrow that
// points at the first piece, and the button that leads on to a level of the player's own.
#pragma once

class Tutorialhelp;

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

struct EditorHud;

/// The tutorial on its own canvas, made before the editor's view, which asks for it as it is made.
Tutorialhelp& composeTutorial(eng::Engine& e);
/// Gives the tutorial the editor's buttons that it locks and unlocks.
void lockTutorialButtons(Tutorialhelp& tutorial, const EditorHud& hud);

}  // namespace content
