// Putting the 3D menu's behaviours on the menu world.
#include "content/menu/menu_director.h"

#include <string>

#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "game/menus/carousel_pages.h"
#include "game/menus/menu_buttons.h"
#include "game/menus/menu_scenery.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"

namespace content {
namespace {

using namespace ui;

/// The em of the texts that stand in the world, in their objects' units.
constexpr float kStarTotalSize = 2.2f;
/// A world's star text stands in units this much larger than its anchor's, so that the small
/// two-line unlock text (its em fixed at 0.015 of them) reads at about three quarters of the count.
constexpr float kWorldWordsScale = 80;
constexpr float kWorldStarsSize = 0.02f;   // of the words' units: 1.6 of the anchor's
constexpr float kWorldStarsWidth = 0.18f;  // of the words' units
const eng::vec4 kStarTotalColour = colour::kAction;

eng::WorldText& worldText(eng::Object& anchor, float size, float maxWidth) {
  auto& text = anchor.add<eng::WorldText>();
  text.characterSize = size;
  text.maxWidth = maxWidth;
  return text;
}

/// The shells over the carousels: each a title, the level one also a way back to the worlds.
void composeShells(eng::Engine& e, Menu_Tarnwick& menuPage, AllMenuController_Tarnwick::Views& views) {
  eng::Object& shells = canvas(e, "CarouselPages", canvas_order::kMenuCarousels);
  // Composed shown: each hides itself when it is made.
  eng::Object& worlds = group(shells, "WorldSelection", fill());
  auto& worldPage = worlds.add<WolrdSelection>();
  worldPage.ReffMenu = &menuPage;
  views.worldCarousel = {&worlds, {&worldPage, &WolrdSelection::backClose}};
  banner(worlds, "chooseworld", {.anchor = {0.5f, 1}, .at = {0, -64}, .size = {560, 76}});

  eng::Object& levels = group(shells, "LevelSelection", fill());
  auto& levelPage = levels.add<LevelSelection>();
  levelPage.menuScriptRef = &menuPage;
  banner(levels, "chooselevel", {.anchor = {0.5f, 1}, .at = {0, -64}, .size = {560, 76}});
  levelPage.Back = &button(levels, "LevelsBack", {.anchor = {0, 1}, .at = {80, -64}, .size = {110, 80}},
                           {.icon = "icon_back", .onClick = {&levelPage, &LevelSelection::backClose}})
                        .object();
  views.levelCarousel = {&levels, {&levelPage, &LevelSelection::backClose}};
}

}  // namespace

QZ_Menu& directMenuWorld(eng::Engine& e, const MenuWorld& world, eng::Object& camera, Menu_Tarnwick& menuPage,
                         AllMenuController_Tarnwick::Views& views) {
  composeShells(e, menuPage, views);

  for (const auto& tile : world.levels) tile->add<LoadLevel>();
  auto& row = world.All_Worlds->add<Example3DObjectCharacter>();
  row.minXPos = kWorldRowFirstX;
  row.maxXPos = kWorldRowLastX;
  for (const auto& tile : world.worlds) {
    auto& worldTile = tile->add<selectingWorld>();
    if (eng::Object* anchor = tile->find("Star_text")) {
      eng::Object& words = anchor->addChild("Words");
      words.setLocalScale(eng::vec3(kWorldWordsScale));
      worldTile.Star_text = &worldText(words, kWorldStarsSize, kWorldStarsWidth);
    }
    row.obj.push_back(tile);
  }
  world.PlayBtn->add<OnMouseDowns>();
  // The opening flight shows the play button only when it ends on the menu.
  world.PlayBtn->setActive(false);
  world.Wrld_Back->add<OnMouseDowns>();

  // Its own object, so that closing the menu page leaves it running, and composed after the menu
  // page, which reads on its first start that no visit came before.
  auto& director = e.create("MenuWorld").add<QZ_Menu>();
  director.Camera = &camera;
  director.All_Levels = world.All_Levels;
  director.Levels_water = world.Levels_water;
  director.Pipe_Water = world.Pipe_Water;
  director.All_Worlds = world.All_Worlds;
  director.Menu_Set = world.Menu_Set;
  director.Upgrade_Stage = world.Upgrade_Stage;
  director.LsCamPosi = world.LsCamPosi;
  director.UPCamPosi = world.UPCamPosi;
  director.MenuPosi = world.MenuPosi;
  director.World_posi = world.World_posi;
  director.Bike_Cam_pos2 = world.Bike_Cam_pos2;
  director.Bike_Cam_pos3 = world.Bike_Cam_pos3;
  director.Title_Cam_pos = world.Title_Cam_pos;
  director.Menu_Bike = world.Menu_Bike;
  director.Anim_bike = world.Anim_bike;
  director.PlayBtn = world.PlayBtn;
  director.MenuReff = &menuPage;
  auto& total = worldText(*world.TotalStarCount, kStarTotalSize, 0);
  total.colour = kStarTotalColour;
  director.TotalStarCount = &total;
  return director;
}

}  // namespace content
