// The daily challenge's flags that a level's result reads: whether the running level is the
// challenge, and whether the challenge may be played now.
#pragma once

class DailyChallangePage_TW {
 public:
  /// The running level was started from the daily-challenge page.
  static inline bool isDailyChalLevelPlaying = false;
};

class DailyChallengeTimer {
 public:
  static inline bool DailyChallangeActive = true;
};
