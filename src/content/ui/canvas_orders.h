// The order in which the game's canvases are drawn, the lowest first: each canvas's place among
// the others, read in one table.
#pragma once

namespace content::canvas_order {

// The main menu.
inline constexpr int kMenuFrame = 0;      // the frame of the menu, under every page of it
inline constexpr int kMenuCarousels = 4;  // the carousels' shells, under the menu's own pages
inline constexpr int kShop = 10;
inline constexpr int kRoad = 10;            // over the frame, under the reward pages and pop-ups
inline constexpr int kRewardPages = 12;     // over the menu's pages, under its pop-ups
inline constexpr int kUserLevelPages = 12;  // over the frame and the road, under the pop-ups
inline constexpr int kMenuPopups = 15;      // settings and the like, over the menu's pages
inline constexpr int kMoreGames = 15;       // over the menu's pages, under the toasts and the loader
inline constexpr int kRating = 20;          // the star rating, over the menu's pop-ups
inline constexpr int kExit = 30;            // the question before quitting, over all the menu

// A ride and the level editor.
inline constexpr int kHud = 5;
inline constexpr int kTutorial = 8;  // the editor's tutorial: over its buttons, under its pages
inline constexpr int kPages = 10;

// Over every scene.
inline constexpr int kAdPanel = 20;  // over the scene, under the toasts
inline constexpr int kToasts = 30;
inline constexpr int kLevelStore = 35;  // the online-levels screen: over every page, under the loader
inline constexpr int kLoader = 40;
inline constexpr int kDeviceOverlay = 50;  // over the toasts and the loading screen

}  // namespace content::canvas_order
