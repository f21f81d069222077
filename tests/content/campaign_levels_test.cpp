// Which world a track file is ridden in.
#include "content/levels/campaign_levels.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "content/track/track_file.h"

namespace {

std::string trackFile(const std::string& name, const std::string& world) {
  const auto path = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(path) << "world " << world << "\nground 30\nfinish\nground 20\n";
  return path.string();
}

TEST(CampaignLevels, ATrackFileIsRiddenAsTheFirstLevelOfTheWorldThatItNames) {
  EXPECT_EQ(content::rideTrackFile(trackFile("quay.track", "harbour")), 2);
  EXPECT_FLOAT_EQ(content::levelLayout(2, 1).length, 50);
  EXPECT_EQ(content::rideTrackFile(trackFile("roofs.track", "city")), 5);

  try {
    content::rideTrackFile(trackFile("moon.track", "moon"));
    ADD_FAILURE() << "a track in no world was taken";
  } catch (const content::TrackError& e) {
    EXPECT_NE(std::string(e.what()).find("no world is called \"moon\""), std::string::npos) << e.what();
  }
}

}  // namespace
