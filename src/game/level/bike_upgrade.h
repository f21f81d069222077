// BikeUpgrade: the in-level bike display; its pause flag holds the campaign bike still.
#pragma once

class BikeUpgrade {
 public:
  /// While set, the campaign bike's physics step does nothing.
  static inline bool IsGamePaused = false;
};
