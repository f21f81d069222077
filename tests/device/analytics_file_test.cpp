// The analytics stand-in: one JSON line per event from each back-end, and a file that keeps
// within its bound however long the game runs.
#include "device/analytics_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/store/scratch_folder.h"

namespace {

// Reads a log back as one JSON value per line, which both tests use to compare what was written
// through the analytics file in a scratch folder. A line that is not complete JSON, even a blank
// one, makes the parser throw and so fails the test. A missing file gives an empty list, which is
// why the tests check the count before they look at single entries.
std::vector<nlohmann::json> lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> all;
  for (std::string line; std::getline(in, line);) all.push_back(nlohmann::json::parse(line));
  return all;
}

TEST(AnalyticsFile, EachBackEndsEventIsOneLineWithItsValues) {
  storetest::ScratchFolder folder;
  const auto path = folder.file("analytics.jsonl");
  {
    const auto noon = std::chrono::sys_days{std::chrono::January / 31 / 2026} + std::chrono::hours{12};
    // The clock is fixed so that the time in each line can be compared exactly. The inner block
    // destroys the file object before the log is read, so nothing can still be waiting in it.
    device::AnalyticsFile file({.path = path, .now = [noon] { return noon; }});
    file.logEvent("Game_Page", "level_no", 34);
    // The same event goes through all three back-ends. The number 34 must stay a number in the
    // first two, and the text "34" must stay text in the third.
    file.customEvent("Game_Page", {{"Game_Page", 34}});
    file.trackEvent("Game_Page", {{"Game_Page", "34"}});
    file.logEvent("New_RatePop_later_Button_Clicked");
  }
  const auto got = lines(path);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(
      got[0],
      nlohmann::json::parse(
          R"({"service":"cloud","event":"Game_Page","values":{"level_no":34},"at":"2026-01-31T12:00:00Z"})"));
  EXPECT_EQ(
      got[1],
      nlohmann::json::parse(
          R"({"service":"engine","event":"Game_Page","values":{"Game_Page":34},"at":"2026-01-31T12:00:00Z"})"));
  EXPECT_EQ(
      got[2],
      nlohmann::json::parse(
          R"({"service":"attribution","event":"Game_Page","values":{"Game_Page":"34"},"at":"2026-01-31T12:00:00Z"})"));
  EXPECT_EQ(got[3]["event"], "New_RatePop_later_Button_Clicked");
  EXPECT_TRUE(got[3]["values"].empty());
}

TEST(AnalyticsFile, TheFilesStayWithinTheirBoundAcrossRunsAndKeepTheNewestEvents) {
  storetest::ScratchFolder folder;
  const auto path = folder.file("analytics.jsonl");
  // A line takes roughly 90 bytes, so about 45 fit within the bound, and the 400 events of one run
  // force several rotations.
  constexpr std::uintmax_t kBound = 4096;  // bytes
  constexpr int kRuns = 3, kEventsPerRun = 400;
  int last = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Each run opens the same path anew, so the bytes left by the run before must count towards
    // the bound. The numbering in "last" carries on across the runs.
    device::AnalyticsFile file({.path = path, .maxBytes = kBound});
    for (int i = 0; i < kEventsPerRun; ++i) file.logEvent("LC_page", "level_no", ++last);
    EXPECT_LE(std::filesystem::file_size(path), kBound);
    // file_size throws if the file does not exist, so this also shows that a rotation has taken
    // place.
    EXPECT_LE(std::filesystem::file_size(file.rotatedPath()), kBound);
  }
  const auto newest = lines(path);
  ASSERT_FALSE(newest.empty());
  EXPECT_EQ(newest.back()["values"]["level_no"], last);
  const auto older = lines(path + ".1");
  ASSERT_FALSE(older.empty());
  // The events are numbered without gaps, so the older file must end just before the newer begins:
  // if it ends with 1170, the newer one starts with 1171.
  EXPECT_EQ(older.back()["values"]["level_no"].get<int>() + 1,
            newest.front()["values"]["level_no"].get<int>())
      << "a line was lost at the rotation";
}

}  // namespace
