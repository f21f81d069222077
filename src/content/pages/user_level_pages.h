// The main menu's user-level pages: the hub with its three roads, the levels made here and the
// page that starts a new one, the levels played here and the page that asks for a level by code.
#pragma once

#include "engine/scene/ref.h"
#include "game/menus/all_menu_controller.h"

class Menu_Tarnwick;
class SelectWorld_TW;

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace content {

/// Composes the pages, hidden, on a canvas of their own, with the hub that the menu page opens by
/// a message to `hub` ("UserLevels"). Adds their back steps to `views`.
eng::Object& composeUserLevelPages(eng::Engine& e, Menu_Tarnwick& menu, SelectWorld_TW& worlds,
                                   AllMenuController_Tarnwick::Views& views);

/// Registers the templates of the lists' items.
void registerUserLevelPages(eng::Engine& engine);

}  // namespace content
