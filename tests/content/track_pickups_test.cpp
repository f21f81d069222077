// The track file's pick-up commands: where each one stands, and how a malformed one is refused.
#include <string>

#include <gtest/gtest.h>

#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "tests/content/track_text.h"

namespace {

using content::TrackPiece;

content::TrackLayout layOut(const std::string& body) {
  return content::layOut(content::parseTrack("world canyon\n" + body + "finish\n", "test.track"));
}

// Returns the first marker of the kind, as a reference into the layout, which must therefore
// outlive it. If there is none, the exception fails the test with its reason.
const content::TrackLayout::Marker& marker(const content::TrackLayout& layout, TrackPiece::Kind kind) {
  for (const auto& m : layout.markers)
    if (m.kind == kind) return m;
  throw std::runtime_error("no such marker");
}

TEST(TrackPickups, StarsAndCoinsFloatAboveTheLineWhereItStandsAndOthersStandOnTheGround) {
  const auto layout = layOut(
      "ground 10 rise 2\n"
      "star 1.5\n"
      "ramp 8 lip 30\n"
      "coin 4 ahead 6   # over the gap, above the lip's height\n"
      "gap 10 drop 1\n"
      "bomb ahead 2.5\n"
      "landing 10 angle 20\n"
      "ground 10\n"
      "savepoint\n");
  // The ramp curves up from level to 30 degrees, so it rises half of what a straight slope would:
  // 8 * 0.577 / 2 is 2.31, which puts the lip at 4.31 and the coin at 8.31. In x the ramp ends at
  // 18, the gap at 28, the landing at 38 and the last ground at 48.
  const float lip = 2 + 8 * std::tan(30 * 3.14159265f / 180) / 2;
  EXPECT_NEAR(marker(layout, TrackPiece::Star).at.x, 10, 1e-4);
  EXPECT_NEAR(marker(layout, TrackPiece::Star).at.y, 3.5f, 1e-4);
  EXPECT_NEAR(marker(layout, TrackPiece::Coin).at.x, 24, 1e-4);
  EXPECT_NEAR(marker(layout, TrackPiece::Coin).at.y, lip + 4, 1e-3);
  const auto& bomb = marker(layout, TrackPiece::Bomb);
  float ground = 0;
  ASSERT_TRUE(layout.surfaceAt(bomb.at.x, ground));
  EXPECT_NEAR(bomb.at.x, 30.5f, 1e-4);
  EXPECT_NEAR(bomb.at.y, ground, 1e-4) << "on the landing, below the line where the gap ended";
  EXPECT_LT(bomb.at.y, lip - 1);
  // The bomb is the sixth line of the body and so the seventh of the file.
  EXPECT_EQ(bomb.line, 7);
  EXPECT_NEAR(marker(layout, TrackPiece::SavePoint).at.x, 48, 1e-4);
}

TEST(TrackPickups, AMalformedPickUpIsRefusedWithItsLineAndReason) {
  // Each line stands at x 10 with a gap from 10 to 30 behind it, so "bomb ahead 12" points to x
  // 22, where there is no ground. The whole message is compared, wording included.
  tracktest::expectRefused({
      {"star", "test.track:3: star needs a height above the line"},
      {"coin -1", "test.track:3: coin's height must lie between 0 and 20 units"},
      {"coin 21", "test.track:3: coin's height must lie between 0 and 20 units"},
      {"coin high", "test.track:3: 'high' is not a number"},
      {"star 2 ahead", "test.track:3: 'ahead' needs a number"},
      {"star 2 ahead 41", "test.track:3: ahead must lie between 0 and 40 units"},
      {"bomb 2", "test.track:3: bomb takes no '2'"},
      {"savepoint ahead 3", "test.track:3: savepoint takes no 'ahead'"},
      {"bomb ahead 12", "test.track:3: a bomb must stand on ground"},
  });
}

}  // namespace
