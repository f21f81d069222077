// The names of the game's scenes: the content registers each under its name here, and the start-up,
// the pages, the app and the playtest open them and tell them apart by it.
#pragma once

#include <string_view>

namespace names {

inline constexpr std::string_view kSceneFirst = "SampleScene";  // the services hub's start-up
inline constexpr std::string_view kSceneBase = "BaseScene";     // the house ad before the menu
inline constexpr std::string_view kSceneLogin = "Login";
inline constexpr std::string_view kSceneMainMenu = "MainMenu";
inline constexpr std::string_view kSceneLevel = "InGameNew";  // a campaign level
inline constexpr std::string_view kSceneEditor = "LevelEditor";
inline constexpr std::string_view kSceneTutorial = "TutorialScene";
inline constexpr std::string_view kSceneUserLevels = "LEVEL_USERS";  // a user level's ride

}  // namespace names
