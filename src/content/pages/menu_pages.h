// The main menu's own pages: the frame over the 3D menu, its pop-ups, the settings page and the
// exit page, composed from the theme's widgets.
#pragma once

#include "engine/scene/ref.h"
#include "game/menus/all_menu_controller.h"

class ExitGamePage;
class Menu_Tarnwick;
class MenuShortcut;
class Settings_Tarnwick;
class Share_TW;
namespace eng {
class Engine;
class Object;
namespace ui {
class Button;
}
}  // namespace eng

namespace content {

/// What the scene wires further: the menu page, and the frame's buttons that open other pages.
struct MenuPages {
  eng::Ref<Menu_Tarnwick> menu;
  eng::Ref<Settings_Tarnwick> settings;
  eng::Ref<Share_TW> share;
  eng::Ref<ExitGamePage> exit;
  /// Open the daily challenge and the eight-day rewards: their onClick is the scene's to set.
  eng::Ref<eng::ui::Button> dailyChallengeBtn, dailyRewardsBtn;
  /// The hub's views with this file's filled in; the scene adds the other pages' and hands them
  /// to the hub's setViews again.
  AllMenuController_Tarnwick::Views views;
};

/// Composes the frame, the pop-ups, settings and the exit page; lists them on the hub's back
/// button and gives the hub the frame's entrance. The daily bonus button opens the menu's
/// DailyBonusPage and the free-coins button the hub's FreeCoinsPage, once the scene sets them.
/// `shortcut` is the way to a level until the 3D menu's own play button.
MenuPages composeMenuPages(eng::Engine& e, AllMenuController_Tarnwick& hub, MenuShortcut& shortcut);

}  // namespace content
