// Putting the menu world together: its sky and light, its parts and the camera's poses.
#include "content/menu/menu_world.h"

#include "content/menu/menu_sections.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace content {
namespace {

using eng::Object;
using menu::marker;
using namespace menu::place;

/// The canyon's dusk, a little later than on the ride: the sun low behind the logo, the light
/// warm on the river and the shelf.
void composeDusk(Object& root) {
  // Lit from over the camera's shoulder so that the logo and the bike read; the disc and its glow
  // sit low in the sky behind the logo.
  lookSky(root, worldLook(1),
          {.sunDirection = glm::normalize(vec3(-0.35f, 0.55f, -1.0f)),
           .sunDiscDirection = glm::normalize(vec3(0.32f, 0.07f, 1.0f)),
           .sunDiscSize = 9,
           .sunGlowSize = 55,
           .sunGlowStrength = 0.7f,
           .fogStart = 30,
           .fogEnd = 560,
           .heightFogTop = kRiverLevel - 1,
           .heightFogDensity = 0.05f});
}

/// Puts a pose at `at`, looking at `target`.
Object& pose(Object& parent, const char* name, vec3 at, vec3 target) {
  Object& o = marker(parent, name, at);
  o.lookAt(target);
  return o;
}

void composePoses(Object& root, MenuWorld& w) {
  Object& poses = root.addChild("Camera Poses");
  const vec3 stage = kStage;
  // The main menu: the bike in the lower middle, the logo above it over the river.
  w.MenuPosi = &pose(poses, "MenuPosi", stage + vec3(0.6f, 1.9f, -5.6f), stage + vec3(0.2f, 2.6f, 6));
  // The opening flight: high over the river toward the ramp and the drain's fall, down beside the
  // ramp (the flight keeps its first rotation), low at the stage as the bike rolls on, then back
  // and up on the main menu's line of sight, from where it glides in.
  w.IntroCamStart = &pose(poses, "IntroCamStart", stage + vec3(-2, 8, -19), stage + vec3(-15, 1.5, 14));
  w.Bike_Cam_pos2 = &pose(poses, "Bike_Cam_pos2", stage + vec3(-9, 4.2, -10), stage + vec3(-15, 1.5, 14));
  w.Bike_Cam_pos3 =
      &pose(poses, "Bike_Cam_pos3", stage + vec3(-2.2f, 0.8f, -4.6f), stage + vec3(-3.6f, 1.2f, 0.8f));
  Object& title = marker(poses, "Title_Cam_pos", vec3(0));
  const eng::Pose menuPose = w.MenuPosi->local();
  title.setLocal(
      {menuPose.position - menuPose.rotation * vec3(0, 0, 7) + vec3(0, 1.6f, 0), menuPose.rotation});
  w.Title_Cam_pos = &title;
  // The world row: the front diorama whole, its neighbours in part, the star total above.
  w.World_posi = &pose(poses, "World_posi", {kWorldRowFirstX, kWorldRowHeight + 7, kWorldRowDepth - 26},
                       {kWorldRowFirstX, kWorldRowHeight + 1.8f, kWorldRowDepth});
  // The level ring: the front tile in the middle, two on each side.
  const vec3 front = kRingCentre + vec3(0, kRingTileHeight, -kRingRadius);
  w.LsCamPosi = &pose(poses, "LsCamPosi", front + vec3(0, 0.9f, -7.6f), front + vec3(0, 0.35f, 0));
  // The shop's stage, seen at its narrower field of view.
  w.UPCamPosi =
      &pose(poses, "UPCamPosi", kUpgradeStage + vec3(0, 1.3f, -6.5f), kUpgradeStage + vec3(0, 0.8f, 0));
}

}  // namespace

MenuWorld composeMenuWorld(Object& root) {
  MenuWorld w;
  composeDusk(root);
  menu::composeCanyonBackdrop(root);

  Object& set = root.addChild("Menu_Set");
  w.Menu_Set = &set;
  menu::composeRiverside(set, w);
  menu::composeMenuBikes(set, w);

  menu::composeWorldRow(root, w);
  menu::composeLevelRing(root, w);

  Object& upgrade = root.addChild("Upgrade_Stage");
  upgrade.setLocalPosition(kUpgradeStage);
  w.Upgrade_Stage = &upgrade;

  composePoses(root, w);
  return w;
}

}  // namespace content
