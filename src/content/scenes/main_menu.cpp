// Composing "MainMenu".
#include "content/scenes/main_menu.h"

#include "content/levels/campaign_levels.h"
#include "content/menu/garage_stage.h"
#include "content/menu/menu_director.h"
#include "content/menu/menu_world.h"
#include "content/pages/menu_pages.h"
#include "content/pages/reward_pages.h"
#include "content/pages/road_pages.h"
#include "content/pages/shop_page.h"
#include "content/pages/user_level_pages.h"
#include "content/scenes/kept_services.h"
#include "content/services/more_games_widgets.h"
#include "content/services/rate_popups.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/editor/level_parser.h"
#include "game/menus/all_menu_controller.h"
#include "game/menus/daily_bonus_pages.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/free_coins_page.h"
#include "game/menus/level_selection.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/menus/upgrade_page.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/services/rate_popups.h"

namespace content {
namespace {

using namespace ui;

void compose(eng::Engine& e) {
  composeKeptServices(e);
  auto& cam = e.create("Main Camera").add<eng::Camera>();
  cam.object().tag = std::string(names::kTagMainCamera);
  // The 3D menu world behind the pages, its sky drawn by the camera; the camera waits at the start
  // of the opening flight.
  const MenuWorld menuWorld = composeMenuWorld(e.create("Menu Scenery"));
  cam.object().setWorld({menuWorld.IntroCamStart->position(), menuWorld.IntroCamStart->rotation()});

  eng::Object& menu = e.create("Menu");
  auto& controller = menu.add<AllMenuController_Tarnwick>();

  // The main menu page with its frame, pop-ups, settings and exit page, then the 3D menu's
  // director, which opens the page when the opening flight ends.
  MenuPages pages = composeMenuPages(e, controller);
  QZ_Menu& director = directMenuWorld(e, menuWorld, cam.object(), *pages.menu, pages.views);
  composeMoreGames(e);
  // The reward pages; the menu page opens them, and the social reward buttons stand at its left.
  const RewardPages rewards = composeRewardPages(e);
  composeSocialButtons(pages.menu->object(), {.anchor = {0, 0.5f}, .at = {190, 0}, .size = {300, 220}},
                       *rewards.social);
  pages.menu->DailyBonusPage = &rewards.dailyBonus->object();
  controller.FreeCoinsPage = &rewards.freeCoins->object();
  pages.dailyRewardsBtn->onClick = {rewards.dailyRewards.get(), &DailyBonus_TW::Open};
  pages.dailyChallengeBtn->onClick = {rewards.dailyChallenge.get(), &DailyChallangePage_TW::Open};
  pages.views.dailyBonus = {&rewards.dailyRewards->object(),
                            {rewards.dailyRewards.get(), &DailyBonus_TW::Close}};
  pages.views.bonusOffer = {&rewards.dailyBonus->object(),
                            {rewards.dailyBonus.get(), &DailyBonus::CloseDailyBonus}};
  pages.views.freeCoins = {&rewards.freeCoins->object(),
                           {rewards.freeCoins.get(), &FreecoinsPage::HideFreegamePage}};
  pages.views.dailyChallenge = {&rewards.dailyChallenge->object(),
                                {rewards.dailyChallenge.get(), &DailyChallangePage_TW::OpenMenu}};

  // The garage on the menu world's upgrade stage, and the shop's page over it.
  const GarageStage stage = composeGarageStage(*menuWorld.Upgrade_Stage);
  const ShopPage shop = composeShopPage(canvas(e, "Shop", canvas_order::kShop), stage);
  director.UPCamPosi = stage.UPCamPosi;  // the shop's whole view, where its Bikes tab returns
  director.upgradeScriptRef = shop.page;
  shop.page->openFreeCoins = {&controller, [&controller] { controller.ShowFreeCoinsPage(); }};
  pages.views.upgrade = {&shop.page->object(), {shop.page.get(), &UpgradePage_Tarnwick::OpenLvlSelection}};

  // The levels that have tracks: both roads keep the others locked. The 2D road to a level: the
  // menu page opens its world page, and the back button steps along it.
  std::vector<int> levelsPerWorld;
  for (const auto& world : campaignTracks()) levelsPerWorld.push_back(static_cast<int>(world.size()));
  QZ_Menu::levelsPerWorld = levelsPerWorld;
  const RoadPages road = composeRoadPages(e, std::move(levelsPerWorld));
  pages.menu->selectWorldRef = road.worlds;
  pages.menu->lvlSelection = road.levels;
  road.worlds->menuScriptRef = pages.menu;
  road.levels->menuScriptRef = pages.menu;
  road.levels->upgradeScriptRef = shop.page;
  // Under the social reward buttons, clear of the bike and the 3D play sign.
  button(pages.menu->object(), "WorldsBtn", {.anchor = {0, 0.5f}, .at = {190, -150}, .size = {300, 74}},
         {.labelKey = "chooseworld",
          .onClick = {pages.menu.get(), [menu = pages.menu] { menu->OpenWorldSelection(false); }}});
  pages.views.worldSelection = {&road.worlds->object(), {road.worlds.get(), &SelectWorld_TW::OpenMenu}};
  // The road to the level editor, under the campaign's: the user levels over the menu page.
  pages.menu->userLevelsScriptRef = &composeUserLevelPages(e, *pages.menu, *road.worlds, pages.views);
  button(pages.menu->object(), "UserLevelsBtn", {.anchor = {0, 0.5f}, .at = {190, -228}, .size = {300, 74}},
         {.icon = "icon_edit",
          .labelKey = "userlevels",
          .onClick = {pages.menu.get(), &Menu_Tarnwick::OpenUserLevels}});
  // While the store of user levels says that online levels are not available, the back key is
  // its to close that screen first.
  controller.levelTextLoading = [] {
    const LevelParser* store = LevelParser::mee.get();
    return store && store->loadingscreen && store->loadingscreen->activeSelf();
  };
  pages.views.levelSelection = {&road.levels->object(),
                                {road.levels.get(), &LevelSelection_Tarnwick::OpenWorldSelection}};
  controller.setViews(pages.views);

  eng::Object& popups = canvas(e, "Popups", canvas_order::kRating);
  eng::Object& rating = starRating(popups).object();
  controller.rateScriptRef = &rating;
  menu.add<RatePopHandler>().RatePopObj = &rating;
}

}  // namespace

void registerMainMenu(eng::Engine& engine) {
  registerMoreGames(engine);
  registerUserLevelPages(engine);
  engine.registerScene(std::string(names::kSceneMainMenu), compose);
}

}  // namespace content
