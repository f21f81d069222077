// What makes the menu world move: the 3D menu's director, its tiles, buttons and texts, the world
// row's layout and the page shells over the carousels, put on the objects of the menu world.
#pragma once

#include "content/menu/menu_world.h"
#include "game/menus/all_menu_controller.h"

class Menu_Tarnwick;
class QZ_Menu;

namespace eng {
class Engine;
}

namespace content {

/// Puts the 3D menu's behaviours on `world` and the shells of the carousels' pages on a canvas of
/// their own, which it lists on the menu's back button; `camera` carries the scene's camera.
/// Returns the director.
QZ_Menu& directMenuWorld(eng::Engine& e, const MenuWorld& world, eng::Object& camera, Menu_Tarnwick& menuPage,
                         AllMenuController_Tarnwick::Views& views);

}  // namespace content
