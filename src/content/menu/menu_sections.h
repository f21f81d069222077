// The parts of the menu world, each composed in a file of its own and put together by
// composeMenuWorld, with the places where the views stand.
#pragma once

#include "content/menu/menu_kit.h"
#include "content/menu/menu_world.h"

namespace content::menu {

/// Where each view of the menu stands in the world, metres; the camera looks along +z in all.
namespace place {
inline constexpr vec3 kStage{0, 0, 0};               // the middle of the bike's stage, on the shelf
inline constexpr float kStageHeight = 0.16f;         // m, the stage's top over the shelf
inline constexpr float kLedgeTop = 3;                // m: the high ledge the bike rides down from
inline constexpr float kLedgeEnd = -16;              // m of x: where the ramp leaves the ledge
inline constexpr float kRampFoot = -7;               // m of x: where the ramp meets the shelf
inline constexpr float kRampLine = 0.8f;             // m of z: the ramp's middle
inline constexpr float kRiverLevel = -2;             // m, the river and the lake; the floor lies lower
inline constexpr vec3 kRingCentre{0, -2, -240};      // the level ring's axis at the lake
inline constexpr float kRingRadius = 18;             // m, from the axis to a tile's middle
inline constexpr float kRingTileHeight = 5.2f;       // m, a tile's middle over the lake
inline constexpr vec3 kUpgradeStage{-400, 0, -400};  // far from every other view
}  // namespace place

/// The heading of both bikes at the end of the entrance: along +x, turned a little to the camera.
inline constexpr float kBikeYaw = 18;  // degrees about y

/// The riverside under `set`: shelf, stage, ramp, far bank with the logo, lamps, the drain's fall
/// (world.Pipe_Water) and the 3D play button (world.PlayBtn).
void composeRiverside(eng::Object& set, MenuWorld& world);
/// The canyon that every view shares: floor, river, buttes in layers of distance.
void composeCanyonBackdrop(eng::Object& root);
/// The two bikes: the one on the stage and the one that rides in.
void composeMenuBikes(eng::Object& set, MenuWorld& world);
/// The five dioramas in their row, the star total's place and the back button.
void composeWorldRow(eng::Object& root, MenuWorld& world);
/// The ring of fifteen level tiles and the lake around it.
void composeLevelRing(eng::Object& root, MenuWorld& world);

}  // namespace content::menu
