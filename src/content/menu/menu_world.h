// The main menu's 3D world: a dusk riverside in the canyon with the game's logo and the bike on its
// stage, the bike's entrance, the world carousel's five dioramas, the ring of fifteen level tiles,
// the 3D buttons and the camera's poses. The menu's behaviours are wired to what it returns.
#pragma once

#include <array>

#include "engine/maths/pose.h"
#include "engine/scene/ref.h"

namespace eng {
class Object;
}

namespace content {

/// Every object of the menu world that the menu's behaviours move, show or hide, by the names the
/// menu gives them. Poses are empty objects: a camera takes their position and rotation.
struct MenuWorld {
  using Ref = eng::Ref<eng::Object>;
  // Scenery of each view.
  Ref Menu_Set;       // the riverside with the logo and the bike's stage
  Ref Pipe_Water;     // the drain's fall into the river, seen on the opening flight only
  Ref All_Worlds;     // the world carousel: "World_1".."World_5" and the star total
  Ref All_Levels;     // the level ring: "Level_1".."Level_15"
  Ref Levels_water;   // the lake and island around the level ring
  Ref Upgrade_Stage;  // an empty root where the shop's stage stands
  // The bikes.
  Ref Menu_Bike;  // standing on the stage; hidden until the entrance ends
  Ref Anim_bike;  // rides down the ramp onto the stage during the opening flight
  // The 3D buttons and texts.
  Ref PlayBtn;                 // "playBtn": opens the world carousel
  Ref Wrld_Back;               // back from the world carousel to the main menu
  Ref TotalStarCount;          // where the star total's text stands, above the world row
  std::array<Ref, 5> worlds;   // World_1..World_5
  std::array<Ref, 15> levels;  // Level_1..Level_15
  // Camera poses.
  Ref LsCamPosi, UPCamPosi, MenuPosi, World_posi;
  Ref Bike_Cam_pos2, Bike_Cam_pos3, Title_Cam_pos;
  Ref IntroCamStart;  // where the camera waits when the opening flight begins
};

/// Euler angles (degrees) of the level ring that bring level n to the front, entry n - 1: the
/// angles the menu turns the ring to, which the tiles are placed for.
inline constexpr std::array<eng::vec3, 15> kLevelRingTurns{{
    {7.2f, 269.8f, 180},
    {7, 284.5f, 181.9f},
    {6.4f, 297.4f, 183.4f},
    {5.3f, 312.25f, 184.9f},
    {3.8f, 327.6f, 186.12f},
    {2.15f, 342, 186.87f},
    {0.19f, 357.77f, 187.2f},
    {358.5f, 11.35f, 187.04f},
    {356.86f, 24.98f, 186.5f},
    {355.5f, 38.17f, 185.6f},
    {354.12f, 54.22f, 184.13f},
    {353.5f, 68.32f, 182.58f},
    {352.86f, 82.83f, 180.83f},
    {352.87f, 96.8f, 179.09f},
    {353.38f, 112.4f, 177.2f},
}};

/// The world carousel's row, as its component lays the dioramas out: item i of the row at rest on
/// item 0 stands at x = first + i (last - first) / 4.
inline constexpr float kWorldRowFirstX = 0;    // m
inline constexpr float kWorldRowLastX = 115;   // m
inline constexpr float kWorldRowHeight = 5;    // m, world y of the row's line
inline constexpr float kWorldRowDepth = -100;  // m, world z of the row

/// Composes the whole menu world under `root` (its sky, light and fog on `root` itself).
MenuWorld composeMenuWorld(eng::Object& root);

}  // namespace content
