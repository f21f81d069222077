// The garage of the upgrade page: the lit turntable with the chosen bike and its rider, the walls,
// lamps and clutter round it, the camera's stations and the stage's 3D buttons.
#pragma once

#include "engine/scene/ref.h"

class BikeUpgrade_Menu;

namespace eng {
class Object;
}

namespace content {

/// What the upgrade page is wired to on the stage.
struct GarageStage {
  eng::Ref<BikeUpgrade_Menu> preview;  // shows one of the ten bikes, its rider dressed
  eng::Ref<eng::Object> turntable;     // the bike's stand, whose tweens the page stops
  eng::Ref<eng::Object> effect;        // the flash of a change of bike or outfit
  // The camera's stations: the whole bike, the jersey, the pants, the helmet, and the flight's
  // first view of the stage from the menu.
  eng::Ref<eng::Object> upgradeCamPos, trouserCamPos, pantCamPos, helmetPos, UPCamPosi;
  // The stage's buttons, pressed through their colliders: "Ride", "Next_Bike", "Prev_Bike".
  eng::Ref<eng::Object> ride, nextBike, prevBike;
  eng::Ref<eng::Object> buttons;  // the three together, hidden until the page opens
};

/// Builds the garage under `root` (the stage's root, "Upgrade_Stage"): its floor at the root's
/// origin, the turntable's middle there too, the back wall 4.4 m along +z, the camera's main
/// station 6 m in front on -z.
GarageStage composeGarageStage(eng::Object& root);

}  // namespace content
