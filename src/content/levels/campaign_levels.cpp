// The campaign's level templates, each built from its track file.
#include "content/levels/campaign_levels.h"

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

std::vector<std::vector<std::string>> levelTemplateNames() {
  std::vector<std::vector<std::string>> names;
  for (size_t w = 0; w < campaignTracks().size(); ++w) {
    names.emplace_back();
    for (size_t l = 0; l < campaignTracks()[w].size(); ++l)
      names.back().push_back(levelTemplateName(static_cast<int>(w + 1), static_cast<int>(l + 1)));
  }
  return names;
}

namespace {

std::map<std::pair<int, int>, TrackLayout>& layouts() {
  static std::map<std::pair<int, int>, TrackLayout> cache;
  return cache;
}

}  // namespace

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
  const auto names = levelTemplateNames();
  for (size_t w = 0; w < names.size(); ++w) {
    for (size_t l = 0; l < names[w].size(); ++l) {
      const int world = static_cast<int>(w + 1), level = static_cast<int>(l + 1);
      engine.registerTemplate(names[w][l], [world, level](eng::Object& root) {
        const TrackLayout& layout = levelLayout(world, level);
        buildTrack(root, layout, worldLook(world));
        dressTrack(root, layout, world);
      });
    }
  }
}

}  // namespace content
