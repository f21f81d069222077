// Composing the shop's page from the theme's widgets, over the garage stage.
#include "content/pages/shop_page.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/menu/garage_stage.h"
#include "content/ui/theme.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/upgrade_page.h"
#include "game/progress/coins_status.h"
#include "game/progress/shop_tiles.h"
#include "game/progress/upgrade_shop.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec3;
using eng::vec4;
using namespace ui;

// The row's width, its centring, the tiles and the pictures loaded per category all follow from
// this count, so each category needs a picture for every number from 1 to it.
constexpr int kItems = UpgradeController_TW::kItems;
constexpr vec2 kTabSize{236, 64};
constexpr float kTabsTop = -168;  // px below the top of the screen
// Tab middles fall at -168, -244, -320, -396 and -472; tabs 64 px high at a step of 76 leave 12 px
// between them.
constexpr float kTabStep = 76;    // px between tabs
constexpr vec2 kTileSize{112, 100};
constexpr float kTileStep = 122;  // px between tiles' middles
constexpr float kTilesY = 62;     // px of the tiles' middles above the bottom
constexpr vec2 kRideSize{270, 96};
// The x and the width are those of the details panel, so the two stand in one column at the right
// edge.
constexpr vec2 kRideAt{-166, 200};  // px from the bottom right
constexpr vec2 kDetailsSize{270, 262};
constexpr vec2 kDetailsAt{-166, -304};  // px from the top right
constexpr float kStatRowStep = 54;      // px between the stat rows

/// A picture of assets/textures/shop, whole.
std::shared_ptr<eng::Texture> shopTexture(const std::string& file) {
  // Clamp keeps filtering at a picture's border from mixing in its opposite edge; mipmaps keep it
  // smooth when it is drawn smaller than its pixels.
  return eng::resources().texture("textures/shop/" + file + ".png",
                                  eng::TextureOptions{.wrap = eng::Wrap::Clamp, .mipmaps = true});
}

struct Category {
  const char* selection;  // the shop's name of it
  const char* key;        // its words in the language table
  const char* icon;       // the tab's picture, one of its items
  const char* pictures;   // the row's pictures: "bike_01".."bike_10"
};
// A row's position here is also its index in shop.buttons, tiles.tabFaces, tiles.tabLabels and
// shop.buttonSkins, so moving a row moves all four together. The array's length comes from the
// shop: with too few rows it would still compile, leaving null strings that tabs() would turn into
// std::string.
constexpr std::array<Category, UpgradeController_TW::kCategories> kCategories{{
    {"Bike", "bikes", "bike_01", "bike"},
    {"Jersey", "jerseys", "jersey_01", "jersey"},
    {"Helmet", "helmets", "helmet_01", "helmet"},
    {"Pants", "pants", "pants_01", "pants"},
    {"Pack", "packs", "pack_01", "pack"},
}};

void topBar(Object& o, UpgradePage_Tarnwick& page) {
  button(o, "BackBtn", {.anchor = {0, 1}, .at = {66, -52}, .size = {86, 72}},
         {.icon = "icon_back", .onClick = {&page, &UpgradePage_Tarnwick::OpenLvlSelection}});
  auto& title =
      label(o, "Title", "garage", {.anchor = {0, 1}, .at = {126, -52}, .size = {420, 70}, .pivot = {0, 0.5f}},
            TextKind::Title, 54);
  // With the pivot at the left middle, left alignment starts the words at 126 px whatever their
  // length in the current language, 17 px clear of the back button, which ends at 66 + 43 = 109.
  title.style.align = eng::Align::Left;
  title.style.wrap = false;
  auto& wallet = coinCounter(o, "Coins", {.anchor = {1, 1}, .at = {-178, -50}, .size = {232, 62}});
  // The component sits on the label's own object, so it is shown and hidden together with the text
  // it is given.
  wallet.object().add<CoinsStatus>().txt = &wallet;
  button(o, "MoreCoinsBtn", {.anchor = {1, 1}, .at = {-40, -50}, .size = {62, 62}},
         {.kind = ButtonKind::Action,
          .icon = "icon_plus",
          .onClick = {&page, &UpgradePage_Tarnwick::MoreCoins}});
}

void tabs(Object& o, UpgradeController_TW& shop, ShopTiles& tiles) {
  // The column has no height and hangs on the top edge, so a tab's y counts straight from the top
  // of the screen.
  Object& column = group(o, "Categories", {.anchor = {0, 1}, .at = {150, 0}, .size = {kTabSize.x, 0}});
  for (size_t c = 0; c < kCategories.size(); ++c) {
    const Category& cat = kCategories[c];
    // A copy for the callback to capture by value: the callback outlives this turn of the loop,
    // and a reference to a local would dangle.
    const std::string selection = cat.selection;
    auto& tab = tapArea(column, std::string("Tab") + cat.selection,
                        {.at = {0, kTabsTop - kTabStep * static_cast<float>(c)}, .size = kTabSize},
                        {&shop, [s = &shop, selection] { s->SelectCategory(selection); }});
    tab.slant = kSlant;
    auto& face = plate(tab.object(), "Face", "button_secondary", fill());
    face.slant = kSlant;
    auto& icon =
        picture(tab.object(), "Icon", "coin", {.anchor = {0, 0.5f}, .at = {44, 3}, .size = {66, 48}});
    // picture() takes a theme picture by name, so "coin" only fills the place until the shop's own
    // texture replaces it here.
    icon.texture = shopTexture(cat.icon);
    auto& words = label(tab.object(), "Label", cat.key,
                        {.anchor = {0, 0.5f}, .at = {86, 3}, .size = {140, 48}, .pivot = {0, 0.5f}},
                        TextKind::Heading, 28);
    words.style.align = eng::Align::Left;
    words.style.wrap = false;
    // The three lists grow in the same turn, so index c means the same tab in each.
    shop.buttons.emplace_back(&tab);
    tiles.tabFaces.emplace_back(&face);
    tiles.tabLabels.emplace_back(&words);
  }
  // Words and faces form pairs: ink on the action face, plain text on the secondary one, as
  // serviceButton pairs them too.
  tiles.chosenWords = colour::kInk;
  tiles.plainWords = colour::kText;
  tiles.chosenFace = pictureTexture("button_action");
  tiles.plainFace = pictureTexture("button_secondary");
}

void itemRow(Object& o, UpgradeController_TW& shop, ShopTiles& tiles) {
  Object& row =
      group(o, "Items", {.anchor = {0.5f, 0}, .at = {0, kTilesY}, .size = {kTileStep * kItems, kTileSize.y}});
  for (int i = 0; i < kItems; ++i) {
    // Centres the row on its group. With ten items the first tile stands at (0 - 4.5) * 122 = -549
    // and the last at 549. The float divisor matters: integer division would drop the half and
    // shift the row by half a step.
    const float x = (static_cast<float>(i) - (kItems - 1) / 2.0f) * kTileStep;
    Object& tile = group(row, fmt::format("Tile{}", i + 1), {.at = {x, 0}, .size = kTileSize});
    auto& ground = plate(tile, "Plate", "button_secondary", fill());
    ground.slant = kSlant;
    // The item's picture is the button: the shop puts the category's picture on it.
    auto& icon = picture(tile, fmt::format("Item{}", i + 1), "coin", {.at = {0, 14}, .size = {106, 66}});
    // The button shares the picture's object and anchors but takes the whole tile's size, so the
    // touch area is 112 by 100 rather than the picture's 106 by 66.
    auto& pick = icon.object().add<eng::ui::Button>();
    pick.anchorMin = icon.anchorMin, pick.anchorMax = icon.anchorMax, pick.size = kTileSize;
    // Items count from 1, as in the tile names and picture files, while the lists count from 0:
    // the first tile calls pickItem(1). The number is captured by value because i changes with the
    // loop.
    pick.onClick = {&shop, [s = &shop, n = i + 1] { s->pickItem(n); }};
    Object& band =
        group(tile, "Caption", {.anchor = {0.5f, 0}, .at = {0, 20}, .size = {kTileSize.x - 16, 26}});
    plate(band, "Band", "rounded_small", fill(), vec4(vec3(colour::kInk), 0.78f)).slant = kSlant;
    auto& mark = picture(band, "Mark", "coin", {.anchor = {0, 0.5f}, .at = {12, 0}, .size = vec2(18)});
    auto& caption =
        label(band, "Text", "", {.at = {10, 0}, .size = {kTileSize.x - 34, 24}}, TextKind::Number, 16);
    caption.style.wrap = false;
    // Filled in step with tiles.tiles, so entry i of both lists belongs to item i + 1.
    shop.typeButtons.emplace_back(&pick);
    tiles.tiles.push_back({&ground, &mark, &caption, &icon});
  }
  // Pictures go in by number, so item n of category c is buttonSkins[c][n - 1]. For the first
  // category and n = 3 the name is "bike_03", read from textures/shop/bike_03.png; the two-digit
  // padding must match the files.
  for (size_t c = 0; c < kCategories.size(); ++c)
    for (int n = 1; n <= kItems; ++n)
      shop.buttonSkins[c].push_back(shopTexture(fmt::format("{}_{:02d}", kCategories[c].pictures, n)));
  tiles.chosenPlate = pictureTexture("button_action");
  tiles.plainPlate = pictureTexture("button_secondary");
  tiles.coinMark = pictureTexture("coin");
  tiles.videoMark = pictureTexture("icon_video");
  tiles.shareMark = pictureTexture("icon_share");
}

/// The name, state and three stat bars of a bike or pack.
void details(Object& o, UpgradeController_TW& shop) {
  Object& panel = group(o, "BikeDetails", {.anchor = {1, 1}, .at = kDetailsAt, .size = kDetailsSize});
  plate(panel, "Shadow", "shadow", fill(-24), vec4(1, 1, 1, 0.7f));
  plate(panel, "Plate", "panel", fill(), vec4(1, 1, 1, 0.94f));
  // The badge's middle lies 2 px above the panel's top edge, so it straddles that edge: 19 px
  // above it, 15 px below.
  Object& badge =
      group(panel, "Badge", {.anchor = {0, 1}, .at = {22, 2}, .size = {216, 34}, .pivot = {0, 0.5f}});
  plate(badge, "Plate", "badge", fill(), colour::kBanner).slant = kSlant;
  auto& state = label(badge, "State", "", {.size = {202, 30}}, TextKind::Heading, 19);
  state.style.wrap = false;
  auto& name =
      label(panel, "Name", "", {.anchor = {0, 1}, .at = {22, -52}, .size = {236, 46}, .pivot = {0, 0.5f}},
            TextKind::Title, 38);
  name.style.align = eng::Align::Left;
  name.style.wrap = false;
  Object& specs = group(panel, "Specifications", {.at = {0, -30}, .size = {kDetailsSize.x, 170}});
  constexpr std::array<const char*, 3> kStats{"speed", "grip", "agility"};
  for (size_t k = 0; k < kStats.size(); ++k) {
    // Row middles come out at 58, 4 and -50; the words stand 12 px above each and the bar 12 px
    // below.
    const float y = 58 - kStatRowStep * static_cast<float>(k);
    auto& words = label(specs, fmt::format("Stat{}", k + 1), kStats[k],
                        {.anchor = {0, 0.5f}, .at = {22, y + 12}, .size = {226, 26}, .pivot = {0, 0.5f}},
                        TextKind::Heading, 21);
    words.style.align = eng::Align::Left;
    words.style.wrap = false;
    auto& bar = picture(specs, fmt::format("Bar{}", k + 1), "coin",
                        {.anchor = {0, 0.5f}, .at = {22, y - 12}, .size = {226, 22}, .pivot = {0, 0.5f}});
    bar.preserveAspect = false;
    // Bars are added in the order of kStats: speed, grip, agility.
    shop.specsArray.emplace_back(&bar);
  }
  // The index is the level: specsSkins[0] is bar_0 and specsSkins[4] is bar_4, five pictures in
  // all.
  for (int level = 0; level <= 4; ++level)
    shop.specsSkins.push_back(shopTexture(fmt::format("bar_{}", level)));
  shop.bikeDetails = &panel;
  shop.Specifications = &specs;
  // Despite its name this is the badge's State label; the price on the ride button is
  // itemPriceTxt.
  shop.itemPriceTxt2 = &state;
  shop.NameTxt = &name;
}

/// "Ride": the page's main button; on a locked item it says what unlocks it.
void rideButton(Object& o, UpgradePage_Tarnwick& page, UpgradeController_TW& shop) {
  auto& ride = tapArea(o, "RideBtn", {.anchor = {1, 0}, .at = kRideAt, .size = kRideSize}, {});
  // Set after tapArea returns, because the callback passes the button's own object to RidePressed
  // and that object does not exist before.
  ride.onClick = {&page, [p = &page, b = &ride.object()] { p->RidePressed(*b); }};
  // Enter presses the stage's own "Ride"; this one is for a finger.
  ride.slant = kSlant;
  auto& face = plate(ride.object(), "Face", "button_action", fill());
  face.slant = kSlant;
  // The ride words and arrow share one group so that a single switch shows or hides them; they
  // occupy the same face as the action, price and coin below.
  Object& play = group(ride.object(), "Play", fill());
  auto& words =
      label(play, "Label", "ride", {.at = {-26, 4}, .size = {190, 76}}, TextKind::Title, 56, colour::kInk);
  words.style.shadow = {0, 0};
  words.style.wrap = false;
  picture(play, "Icon", "icon_next", {.at = {92, 4}, .size = vec2(50)}, colour::kInk);
  auto& action =
      label(ride.object(), "Action", "", {.at = {0, 20}, .size = {240, 44}}, TextKind::Heading, 36);
  action.style.wrap = false;
  auto& price = label(ride.object(), "Price", "", {.at = {8, -20}, .size = {236, 30}}, TextKind::Number, 24);
  price.style.wrap = false;
  Object& coin = picture(ride.object(), "Coin", "coin", {.at = {-54, -20}, .size = vec2(26)}).object();
  shop.playButton = &face;
  // Entry 0 is the face the button is composed with, entry 1 the alternative.
  shop.plyButtonsSkins = {pictureTexture("button_action"), pictureTexture("button_banner")};
  shop.Upg_play = &play;
  shop.Buy_text = &action;
  shop.itemPriceTxt = &price;
  shop.coinImg = &coin;
}

/// The question before coins are spent, and its answers.
Object& buyAlert(Object& o, UpgradeController_TW& shop, ShopTiles& tiles) {
  Object& alert = group(o, "BuyAlert", fill());
  shade(alert);
  Object& panel = framedPanel(alert, "buyitem", {520, 230}, 30);
  label(panel, "Question", "buyquestion", {.at = {0, 34}, .size = {460, 60}}, TextKind::Body, 28);
  Object& cost = group(panel, "Price", {.at = {0, -30}, .size = {260, 50}});
  picture(cost, "Coin", "coin", {.at = {-86, 0}, .size = vec2(40)});
  auto& amount = label(cost, "Amount", "", {.at = {-58, 0}, .size = {200, 44}, .pivot = {0, 0.5f}},
                       TextKind::Number, 34, colour::kAction);
  amount.style.align = eng::Align::Left;
  amount.style.wrap = false;
  // The amount goes to ShopTiles, unlike the ride button's price, which goes to the shop.
  tiles.alertPrice = &amount;
  // The answers hang on the alert, not the panel: the panel ends 115 px below the middle and the
  // buttons begin at 120.
  button(alert, "NoBtn", {.at = {-140, -160}, .size = {220, 80}},
         {.icon = "icon_close", .labelKey = "no", .onClick = {&shop, &UpgradeController_TW::BuyItemNo}});
  button(alert, "YesBtn", {.at = {140, -160}, .size = {220, 80}},
         {.kind = ButtonKind::Action,
          .icon = "icon_tick",
          .labelKey = "yes",
          .onClick = {&shop, &UpgradeController_TW::BuyItemYes},
          .keys = {Key::Enter}});
  alert.setActive(false);
  return alert;
}

Object& loadingCover(Object& o) {
  Object& cover = group(o, "Loading", fill());
  shade(cover);
  label(cover, "Words", "loading", {.size = {600, 90}}, TextKind::Title, 60);
  cover.setActive(false);
  return cover;
}

}  // namespace

ShopPage composeShopPage(Object& canvas, const GarageStage& stage) {
  Object& o = page(canvas, "UpgradePage");
  // The shop comes first, so that its choice on enable finds the page and its widgets in place.
  auto& shop = o.add<UpgradeController_TW>();
  auto& upgrade = o.add<UpgradePage_Tarnwick>();
  auto& tiles = o.add<ShopTiles>();
  tiles.shop = &shop;
  // Everything taken from the stage is copied here, so the stage must be composed before this
  // page.
  shop.bikeUpgradeRef = stage.preview;
  shop.nxtBtn = stage.nextBike;
  shop.PrevBtn = stage.prevBike;
  upgrade.upgradeCtrScriptRef = &shop;
  upgrade.upgradeCamPos = stage.upgradeCamPos;
  upgrade.trouserCamPos = stage.trouserCamPos;
  upgrade.pantCamPos = stage.pantCamPos;
  upgrade.helmetPos = stage.helmetPos;
  upgrade.bikeObjectRef = stage.turntable;
  upgrade.bikeUpgradeEffect = stage.effect;
  upgrade.set2 = stage.buttons;

  Object& top = group(o, "Top", fill());
  topBar(top, upgrade);
  Object& side = group(o, "Side", fill());
  tabs(side, shop, tiles);
  details(side, shop);
  rideButton(side, upgrade, shop);
  Object& bottom = group(o, "Bottom", fill());
  itemRow(bottom, shop, tiles);
  // The alert and then the loading cover are composed after the three groups, as siblings that
  // come later and lie over them.
  shop.BuyAlert = &buyAlert(o, shop, tiles);
  upgrade.Loading = &loadingCover(o);
  // Only the top and bottom groups are listed; the side group with the tabs, details and ride
  // button is in neither list.
  upgrade.objectsType1 = {&top};
  upgrade.objectsType2 = {&bottom};
  // Composed shown, so that the page is created with the scene and hides itself; its shop loads
  // the stored choice then, before the page is first opened.
  o.setActive(true);
  return {&upgrade, &shop};
}

}  // namespace content
