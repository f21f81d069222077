// The campaign's levels: which track file each level of each world rides.
#pragma once

#include <string>
#include <vector>

#include "content/track/track_layout.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr int kLevelsPerWorld = 15;

/// Track files of each world's levels, relative to the assets folder, indexed [world - 1][level]:
/// tracks/canyon_01.track to tracks/city_15.track, as far as they exist.
const std::vector<std::vector<std::string>>& campaignTracks();
/// The template name of a level: "Level W-N".
std::string levelTemplateName(int world, int level);
/// Every level's template name, indexed [world - 1][level - 1], as the level build wants them.
std::vector<std::vector<std::string>> levelTemplateNames();
/// The layout of a level's track, read once and kept.
const TrackLayout& levelLayout(int world, int level);
/// Rides the track file at `path` (not below the assets folder) as the first level of the world
/// that it names, from now on: for the tracks that prove the set pieces, and for trying a track
/// out. Returns that world; throws TrackError, also for a world that is not one of the five.
int rideTrackFile(const std::string& path);

void registerCampaignLevels(eng::Engine& engine);

}  // namespace content
