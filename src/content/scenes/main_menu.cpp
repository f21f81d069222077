// Composing "MainMenu".
#include "content/scenes/main_menu.h"

#include "content/levels/campaign_levels.h"
#include "content/menu/garage_stage.h"
#include "content/pages/reward_pages.h"
#include "content/pages/shop_page.h"
#include "content/pages/social_widgets.h"
#include "content/scenes/kept_services.h"
#include "content/scenes/login.h"
#include "content/services/more_games_widgets.h"
#include "content/services/rate_popups.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "game/level/levels_manager.h"
#include "game/menus/all_menu_controller.h"
#include "game/menus/menu_shortcut.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/progress/free_coins_page.h"
#include "game/progress/upgrade_page.h"
#include "game/services/rate_popups.h"
#include "game/track/contact_names.h"

namespace content {
namespace {

using namespace ui;

constexpr int kPopupsOrder = 20;  // over the menu's pages
constexpr int kShopOrder = 10;
// Where the garage stands until the menu world gives it its place: away from the title's view.
constexpr eng::vec3 kStagePlace{200, 0, 0};

void compose(eng::Engine& e) {
  composeKeptServices(e);
  auto& cam = e.create("Main Camera").add<eng::Camera>();
  cam.object().tag = std::string(names::kTagMainCamera);  // the pages' camera moves find it so
  cam.clear = eng::Camera::Clear::Colour;
  cam.clearColour = colour::kInk;

  eng::Object& menu = e.create("Menu");
  menu.add<QZ_Menu>();
  auto& controller = menu.add<AllMenuController_Tarnwick>();
  menu.add<Menu_Tarnwick>();
  auto& shortcut = menu.add<MenuShortcut>();
  for (const auto& world : campaignTracks())
    shortcut.levelsPerWorld.push_back(static_cast<int>(world.size()));

  eng::Object& title = canvas(e, "Title", 0);
  label(title, "GameTitle", "gametitle", {.at = {0, 40}, .size = {900, 120}}, TextKind::Title, 104,
        colour::kAction);
  button(title, "PlayBtn", {.at = {0, -110}, .size = {300, 100}},
         {.kind = ButtonKind::Action,
          .icon = "icon_play",
          .labelKey = "play",
          .onClick = {&shortcut, &MenuShortcut::goOn},
          .keys = {eng::Key::Enter}});
  // The login is offered, never forced: one button leads to it.
  serviceButton(title, "SignInBtn", "SIGN IN", {.anchor = {1, 1}, .at = {-150, -58}, .size = {250, 80}},
                {.kind = ButtonKind::Secondary, .onClick = [] { eng::engine().loadScene(kLoginScene); }});
  composeMoreGames(e);
  // The reward pages; until the menu page has its own, stand-in buttons open them, and the social
  // reward buttons stand at the left.
  const RewardPages rewards = composeRewardPages(e);
  composeRewardOpeners(title, rewards);
  composeSocialButtons(title, {.anchor = {0, 0.5f}, .at = {190, 0}, .size = {300, 220}}, *rewards.social);

  // The upgrade stage, and the shop's page over it; until the level carousel leads there, the
  // title's garage button opens it on the newest open level.
  eng::Object& stageRoot = e.create("Upgrade_Stage");
  stageRoot.setPosition(kStagePlace, eng::Move::Jump);
  const ShopPage shop = composeShopPage(canvas(e, "Shop", kShopOrder), composeGarageStage(stageRoot));
  shop.page->set1 = &title;
  shop.page->openFreeCoins = {rewards.freeCoins, [page = rewards.freeCoins] {
                                if (page) page->object().setActive(true);
                              }};
  button(title, "GarageBtn", {.at = {300, -110}, .size = {220, 86}},
         {.labelKey = "garage", .onClick = {&shortcut, [&shortcut, page = shop.page] {
                                              const auto [world, level] = shortcut.newestOpenLevel();
                                              SelectWorld_TW::selectedWorld = world;
                                              LevelsManager::levelToLoad = level;
                                              if (page) page->Open();
                                            }}});

  eng::Object& popups = canvas(e, "Popups", kPopupsOrder);
  eng::Object& rating = starRating(popups).object();
  controller.rateScriptRef = &rating;
  shortcut.holdWhileShown.push_back(&rating);
  menu.add<RatePopHandler>().RatePopObj = &rating;
}

}  // namespace

void registerMainMenu(eng::Engine& engine) {
  registerMoreGames(engine);
  engine.registerScene("MainMenu", compose);
}

}  // namespace content
