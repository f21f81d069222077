// Track files written in a test: laid out from their text, or refused with a message.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/track/track_file.h"
#include "content/track/track_layout.h"

namespace tracktest {

/// A line of a track file and the refusal it must meet.
struct Refusal {
  const char* line;
  const char* error;
};

/// Each line, placed on line 3 between ground and a gap, is refused with its message.
inline void expectRefused(const std::vector<Refusal>& cases) {
  for (const Refusal& c : cases) {
    const std::string text =
        std::string("world canyon\nground 10\n") + c.line + "\ngap 20\nground 10\nfinish\n";
    try {
      content::layOut(content::parseTrack(text, "test.track"));
      ADD_FAILURE() << c.line << " was taken";
    } catch (const content::TrackError& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.line;
    }
  }
}

}  // namespace tracktest
