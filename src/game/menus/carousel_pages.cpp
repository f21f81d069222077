// The carousels' page shells and the level carousel's world textures.
#include "game/menus/carousel_pages.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"

// Shows and hides the page shells over the two carousels, and dresses the level carousel for the
// chosen world. Each shell stores itself in `obj` before it hides, so other code can reach it
// while it is inactive. Opening one also registers it with the back navigation, and its backClose
// hides it and hands over to the view before it.
void WolrdSelection::onCreate() {
  obj = this;
  object().setActive(false);
}

void WolrdSelection::Open() {
  object().setActive(true);
  UpdatePageStatus();
}

void WolrdSelection::Close() { object().setActive(false); }

void WolrdSelection::backClose() {
  Close();
  if (QZ_Menu::Obj) QZ_Menu::Obj->ShowMenu();
  if (ReffMenu) ReffMenu->Open(0);
}

void LevelSelection::onCreate() {
  obj = this;
  object().setActive(false);
}

void LevelSelection::onEnable() {
  Menu_Tarnwick::IsMultiPlayer = false;
  if (Back) eng::tween::stop(*Back);
}

void LevelSelection::Open() {
  object().setActive(true);
  UpdatePageStatus();
  if (!QZ_Menu::Obj || !QZ_Menu::Obj->All_Levels) return;
  // Dressed at each opening as well as at the start, since the chosen world may have changed in
  // between.
  if (changeTexture* dress = QZ_Menu::Obj->All_Levels->get<changeTexture>()) dress->changeMyTexture();
}

void LevelSelection::Close() { object().setActive(false); }

void LevelSelection::OpenMenu() {
  Close();
  if (QZ_Menu::Obj) QZ_Menu::Obj->ShowWorlds();
}

void LevelSelection::OpenLevelSelection(int woldNumber) {
  Menu_Tarnwick::IsMultiPlayer = false;
  Close();
  selectedWorld = woldNumber;
}

void changeTexture::onStart() {
  mee = this;
  changeMyTexture();
}

void changeTexture::changeMyTexture() {
  const int world = SelectWorld_TW::selectedWorld;
  // Worlds count from 1 and the array from 0, so world 5 uses index 4. World 0 or 6 leaves the
  // objects as they are dressed now.
  if (world < 1 || world > static_cast<int>(worldTextures.size())) return;
  const std::shared_ptr<eng::Texture>& texture = worldTextures[static_cast<size_t>(world - 1)];
  if (!texture) return;
  for (const auto& o : changeAllTextures)
    if (eng::MeshRenderer* r = o ? o->get<eng::MeshRenderer>() : nullptr) r->material().texture = texture;
}
