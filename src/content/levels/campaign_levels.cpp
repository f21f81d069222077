// The campaign's level templates, each built from its track file.
#include "content/levels/campaign_levels.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "content/assets_folder.h"
#include "content/track/track_builder.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"

namespace content {

const std::vector<std::vector<std::string>>& campaignTracks() {
  static const std::vector<std::vector<std::string>> tracks = [] {
    // A world's levels are its files named in order from 01; the first number missing ends them,
    // and the worlds end at the first with no level.
    std::vector<std::vector<std::string>> found;
    for (std::string_view world : kWorldNames) {
      std::vector<std::string> levels;
      for (int n = 1; n <= kLevelsPerWorld; ++n) {
        std::string file = fmt::format("tracks/{}_{:02}.track", world, n);
        if (!std::filesystem::exists(assetPath(file))) break;
        levels.push_back(std::move(file));
      }
      if (levels.empty()) break;
      found.push_back(std::move(levels));
    }
    return found;
  }();
  return tracks;
}

std::string levelTemplateName(int world, int level) { return fmt::format("Level {}-{}", world, level); }

namespace {

std::map<std::pair<int, int>, TrackLayout>& layouts() {
  static std::map<std::pair<int, int>, TrackLayout> cache;
  return cache;
}

/// The levels that a world's campaign has: none for a world beyond it.
int campaignLevels(int world) {
  const auto& tracks = campaignTracks();
  return world <= static_cast<int>(tracks.size())
             ? static_cast<int>(tracks[static_cast<size_t>(world - 1)].size())
             : 0;
}

/// The levels of a world: its campaign's, or in a world that has none yet, the track file ridden
/// as its first level.
int levelCount(int world) {
  const int campaign = campaignLevels(world);
  return campaign > 0 ? campaign : (layouts().contains({world, 1}) ? 1 : 0);
}

}  // namespace

std::vector<std::vector<std::string>> levelTemplateNames() {
  std::vector<std::vector<std::string>> names(kWorldCount);
  for (int w = 1; w <= kWorldCount; ++w)
    for (int l = 1; l <= levelCount(w); ++l)
      names[static_cast<size_t>(w - 1)].push_back(levelTemplateName(w, l));
  return names;
}

int rideTrackFile(const std::string& path) {
  const TrackFile track = readTrack(path);
  const int world = worldNumber(track.world);
  if (world == 0) throw TrackError(fmt::format("{}: no world is called \"{}\"", path, track.world));
  layouts().insert_or_assign(std::make_pair(world, 1), layOut(track));
  return world;
}

const TrackLayout& levelLayout(int world, int level) {
  auto& cache = layouts();
  const auto key = std::make_pair(world, level);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  const std::string& file = campaignTracks().at(world - 1).at(level - 1);
  const TrackFile track = readTrack(assetPath(file));
  return cache.emplace(key, layOut(track)).first->second;
}

void registerCampaignLevels(eng::Engine& engine) {
  // Every world's first level is there for a track file ridden in it, campaign or not.
  for (int world = 1; world <= kWorldCount; ++world) {
    for (int level = 1; level <= std::max(1, campaignLevels(world)); ++level) {
      engine.registerTemplate(levelTemplateName(world, level), [world, level](eng::Object& root) {
        const TrackLayout& layout = levelLayout(world, level);
        buildTrack(root, layout, worldLook(world));
        dressTrack(root, layout, world);
      });
    }
  }
}

}  // namespace content
