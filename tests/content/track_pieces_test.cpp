// The track file's set-piece commands: where a piece stands, what a piece across a gap does to the
// line, and how a malformed one is refused.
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

TEST(TrackPieces, APieceOnTheLineStandsOnTheGroundWithItsDefaultsAndGivenNumbers) {
  // The first springboard reaches 3 units past x 10, onto ground that is only written two lines
  // later, so its place can be settled only once the whole track is known.
  const auto layout = layOut("ground 10 rise 2\nspringboard ahead 3 height 0.4\nspringboard\nground 20\n");
  const auto& given = layout.markers[0];
  ASSERT_EQ(given.kind, TrackPiece::Piece);
  EXPECT_STREQ(given.piece->command, "springboard");
  EXPECT_NEAR(given.at.x, 13, 1e-4);
  float ground = 0;
  ASSERT_TRUE(layout.surfaceAt(13, ground));
  EXPECT_NEAR(given.at.y, ground, 1e-4) << "on the ground further on, not at the line's end";
  EXPECT_FLOAT_EQ(given.args["height"], 0.4f);
  EXPECT_EQ(given.line, 3);
  // Markers keep the order of the file here, so the second one is the springboard without options.
  // Only the sign of its default height is checked, which leaves the default free to change.
  const auto& plain = layout.markers[1];
  EXPECT_FLOAT_EQ(plain.args["ahead"], 0);
  EXPECT_GT(plain.args["height"], 0) << "an option not given takes its default";
}

TEST(TrackPieces, AMalformedPieceIsRefusedWithItsLineAndReason) {
  // The ground ends at x 10 and the gap runs to 30, so "ahead 12" is within the allowed range and
  // is refused only because x 22 has no ground.
  tracktest::expectRefused({
      {"seasaw", "test.track:3: 'seasaw' is no track command or piece"},
      {"springboard height", "test.track:3: 'height' needs a number"},
      {"springboard height tall", "test.track:3: 'tall' is not a number"},
      {"springboard height 5", "test.track:3: springboard's height must lie between 0.2 and 0.6"},
      {"springboard ahead -1", "test.track:3: springboard's ahead must lie between 0 and 40"},
      {"springboard lip 3", "test.track:3: springboard takes no 'lip'"},
      {"springboard ahead 12", "test.track:3: a springboard must stand on ground"},
  });
}

}  // namespace
