// The shop's page over the garage: categories, the item row, the chosen item's name and stats,
// the wallet, the buy alert and "Ride".
#pragma once

#include "engine/scene/ref.h"

class UpgradePage_Tarnwick;
class UpgradeController_TW;

namespace eng {
class Object;
}

namespace content {

struct GarageStage;

struct ShopPage {
  eng::Ref<UpgradePage_Tarnwick> page;  // opened by the level tiles and the 2D level page
  eng::Ref<UpgradeController_TW> shop;  // the stage's arrows call NextItem and PrevItem
};

/// Composes the page "UpgradePage" on `canvas`, wired to the stage's preview, stations, effect and
/// buttons. The page starts hidden.
ShopPage composeShopPage(eng::Object& canvas, const GarageStage& stage);

}  // namespace content
