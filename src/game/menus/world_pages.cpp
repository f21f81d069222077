// The 2D road's world and level pages.
#include "engine/scene/object.h"
#include "game/menus/level_selection.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"

void SelectWorld_TW::Open() { object().setActive(true); }

void SelectWorld_TW::Close() { object().setActive(false); }

void SelectWorld_TW::OpenLevelSelection(int woldNumber) {
  Menu_Tarnwick::IsMultiPlayer = false;
  Close();
  selectedWorld = woldNumber;
  if (LevelSelection_Tarnwick* page = lvlSelection.get()) page->Open();
}

void SelectWorld_TW::OpenMenu() {
  Close();
  if (Menu_Tarnwick* menu = Menu_Tarnwick::instance.get()) menu->Open(0);
}

void LevelSelection_Tarnwick::Open() {
  for (const auto& o : objs)
    if (o) o->setActive(true);
}

void LevelSelection_Tarnwick::Close() {
  for (const auto& o : objs)
    if (o) o->setActive(false);
}

void LevelSelection_Tarnwick::OpenWorldSelection() {
  Close();
  if (SelectWorld_TW* page = worldSelectionRef.get()) page->Open();
}

void LevelSelection_Tarnwick::OpenMenu() {
  Close();
  if (Menu_Tarnwick* menu = Menu_Tarnwick::instance.get()) menu->Open(0);
}

void LevelSelection_Tarnwick::OpenUpgrade() {}
