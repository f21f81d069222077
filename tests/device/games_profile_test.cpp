// The games service's stand-in: a local profile that keeps its best scores, achievements and
// saved games across a reopen, and answers on the next update.
#include <gtest/gtest.h>

#include "device/profile_games_service.h"
#include "tests/device/recording_presenter.h"
#include "tests/store/scratch_folder.h"

namespace {

using device::ProfileGamesService;

// Drives the profile service directly and imitates a restart by building a second service on the
// same profileFile, so whatever the second one knows must have come from disk. Requests take a
// callback that runs during a later update, and an empty {} is passed where the answer does not
// matter. The getters and the two screens show reported values without waiting for an update.
TEST(GamesProfile, KeepsBestScoresAchievementsAndTheSavedGameAcrossAReopen) {
  storetest::ScratchFolder folder;
  const auto file = folder.file("games_profile.json");
  {
    ProfileGamesService service({.profileFile = file});
    // The best score is a maximum, not the latest: 500, then 800, and the final 300 changes
    // nothing.
    for (std::int64_t score : {500, 800, 300}) service.reportScore("best_canyon", score, {});
    service.reportProgress("first_flip", 50, {});
    service.reportProgress("first_flip", 30, {});  // progress never falls back
    service.reportProgress("all_worlds", 100, {});
    // Steps add up, unlike percentages: 3 and then 4 give the 7 read back below.
    service.incrementAchievement("flips", 3, {});
    service.incrementAchievement("flips", 4, {});
    service.commitSavedGame("GameName", R"({"isRated":true})", {});
  }
  ProfileGamesService reopened({.profileFile = file});
  EXPECT_EQ(reopened.bestScore("best_canyon"), 800);
  // A board without any score reads as 0 and is no error.
  EXPECT_EQ(reopened.bestScore("never_played"), 0);
  EXPECT_DOUBLE_EQ(reopened.achievementPercent("first_flip"), 50);
  EXPECT_DOUBLE_EQ(reopened.achievementPercent("all_worlds"), 100);
  EXPECT_EQ(reopened.achievementSteps("flips"), 7);

  std::optional<std::string> read;
  // The callback writes to read by reference, so read must live until the update that runs it.
  reopened.readSavedGame("GameName", [&](bool ok, std::string bytes) {
    EXPECT_TRUE(ok);
    read = bytes;
  });
  EXPECT_FALSE(read) << "answered at once, not on the next update";
  reopened.update(1.0f / 60);
  EXPECT_EQ(read, R"({"isRated":true})");
}

TEST(GamesProfile, SignInAndReportsAnswerOnceOnTheNextUpdate) {
  ProfileGamesService service({});
  int signIns = 0, reports = 0;
  // Adding the bool counts successful answers only, so a failed one would leave the count at 0.
  service.authenticate([&](bool ok, std::string) { signIns += ok; });
  service.reportScore("best_canyon", 10, [&](bool ok) { reports += ok; });
  EXPECT_EQ(signIns + reports, 0);
  service.update(1.0f / 60);
  // The second update would push a counter to 2 if an answer were kept and sent again.
  service.update(1.0f / 60);
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(service.signedIn());
  service.signOut();
  EXPECT_FALSE(service.signedIn());
}

TEST(GamesProfile, AnUnreadableProfileIsSetAsideNotWrittenOver) {
  storetest::ScratchFolder folder;
  const auto file = folder.file("games_profile.json");
  storetest::writeBytes(file, {'n', 'o', 'i', 's', 'e'});
  ProfileGamesService service({.profileFile = file});
  service.reportScore("best_canyon", 10, {});
  // The old bytes survive under the added suffix, while the profile's own name is free for the new
  // score.
  EXPECT_EQ(storetest::readBytes(file + ".unreadable"), (std::vector<char>{'n', 'o', 'i', 's', 'e'}));
  // Opened while the first service still exists, so the score must already be on disk.
  EXPECT_EQ(ProfileGamesService({.profileFile = file}).bestScore("best_canyon"), 10);
}

TEST(GamesProfile, ItsScreensShowWhatTheProfileHolds) {
  auto presenter = std::make_shared<devicetest::RecordingPresenter>();
  // No profileFile is given, so the scores here come from this service alone.
  ProfileGamesService service({.presenter = presenter});
  service.reportScore("best_canyon", 7700, {});
  service.showLeaderboards();
  ASSERT_TRUE(presenter->board);
  ASSERT_EQ(presenter->board->rows.size(), 1u);
  EXPECT_EQ(presenter->board->rows[0].name, "best_canyon");
  EXPECT_EQ(presenter->board->rows[0].value, "7700");
  service.reportProgress("first_flip", 100, {});
  service.reportProgress("loop_master", 40, {});
  service.showAchievements();
  // The board was replaced, not added to: two achievements, without the score row. A full 100
  // reads "unlocked" and done, while 40 reads "40%" and not done.
  ASSERT_EQ(presenter->board->rows.size(), 2u);
  EXPECT_EQ(presenter->board->rows[0].value, "unlocked");
  EXPECT_TRUE(presenter->board->rows[0].done);
  EXPECT_EQ(presenter->board->rows[1].value, "40%");
  EXPECT_FALSE(presenter->board->rows[1].done);
}

}  // namespace
