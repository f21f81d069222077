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

/// The world carousel's row, as its component lays the dioramas out: item i of the row at rest on
/// item 0 stands at x = first + i (last - first) / 4.
inline constexpr float kWorldRowFirstX = 0;    // m
inline constexpr float kWorldRowLastX = 115;   // m
inline constexpr float kWorldRowHeight = 5;    // m, world y of the row's line
inline constexpr float kWorldRowDepth = -100;  // m, world z of the row

/// Composes the whole menu world under `root` (its sky, light and fog on `root` itself).
MenuWorld composeMenuWorld(eng::Object& root);

}  // namespace content
