// Which world a track file is ridden in.
#include "content/levels/campaign_levels.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace {

// Writes a flat track of 30 units to the finish and 20 beyond it, with only the world's name
// varying. The stream is a temporary, so the file is flushed and closed before its path is
// returned.
std::string trackFile(const std::string& name, const std::string& world) {
  const auto path = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(path) << "world " << world << "\nground 30\nfinish\nground 20\n";
  return path.string();
}

TEST(CampaignLevels, ATrackFileIsRiddenAsTheFirstLevelOfTheWorldThatItNames) {
  EXPECT_EQ(content::rideTrackFile(trackFile("quay.track", "harbour")), 2);
  // 30 + 20 units: the first level of world 2 now has the layout of the file just taken.
  EXPECT_FLOAT_EQ(content::levelLayout(2, 1).length, 50);
  EXPECT_EQ(content::rideTrackFile(trackFile("roofs.track", "city")), 5);

  try {
    content::rideTrackFile(trackFile("moon.track", "moon"));
    // Reached only if the call above did not throw.
    ADD_FAILURE() << "a track in no world was taken";
  } catch (const content::TrackError& e) {
    EXPECT_NE(std::string(e.what()).find("no world is called \"moon\""), std::string::npos) << e.what();
  }
}

TEST(CampaignLevels, TheLowFogLiesUnderTheTrackHoweverDeepItGoes) {
  eng::Engine engine{{.faultsAreFatal = true}};
  const content::TrackLayout shallow =
      content::layOut(content::parseTrack("world glacier\nground 30\nfinish\nground 20\n", "flat.track"));
  // The drop at the gap puts the second stretch 40 units below the first; the world stays the
  // same, so only depth separates the two layouts.
  const content::TrackLayout deep = content::layOut(content::parseTrack(
      "world glacier\nground 30\ngap 6 drop 40\nground 30\nfinish\nground 20\n", "deep.track"));
  // Composes a new sky for each layout and returns the height where its fog ends at the top.
  auto fogTop = [&](const content::TrackLayout& layout) {
    eng::Object& sky = engine.create("Sky");
    content::composeWorldSky(sky, 4, layout);
    return sky.get<eng::Environment>()->heightFogTop;
  };
  const float flat = fogTop(shallow), under = fogTop(deep);
  EXPECT_LT(flat, 0);
  // As far below the deep track's bottom as below the flat one's line.
  EXPECT_NEAR(under, flat - 40, 0.5f);
}

}  // namespace
