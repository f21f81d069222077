// The level editor's interface over its view: the mode, point and zoom buttons, the piece panel
// with its sub-type card and hint, the theme panel, the pause button and page, and the page that a
// test ride's finish opens.
#pragma once

#include "engine/scene/ref.h"

class Editortarget;
class GameController;
class MainView;

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

struct EditorWorld;

/// What the tutorial locks and points at.
struct EditorHud {
  eng::Ref<eng::Object> piecesBtn, themesBtn, endPointBtn, startPointBtn, testBtn;
  eng::Ref<eng::Object>
      pieceButtons;                 // the parent of the piece buttons, the first of them named "InventoryObj"
  eng::Ref<eng::Object> pieceList;  // the piece panel's scroll view
  eng::Ref<eng::Object> canvas;
};

/// Composes the editor's interface and wires it to the view, the HUD `hud` (on the object
/// "Leveltarget") and, for test rides that reach the finish, the level's outcome hub `outcome`.
EditorHud composeEditorHud(eng::Engine& e, MainView& view, Editortarget& hud, const EditorWorld& world,
                           GameController* outcome);

/// Registers the templates of the piece and theme buttons, whose copies the panels make.
void registerEditorHud(eng::Engine& engine);

}  // namespace content
