// The wall clock: the device's date and time, which a test or playtest may set.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace eng {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  /// Now; a set clock advances with real time counted in logic frames, so runs repeat.
  TimePoint now() const;
  void set(TimePoint start, const double* realtime);
  /// Parses "2026-01-31T12:00:00" (local time).
  static std::optional<TimePoint> parse(const std::string& text);

 private:
  std::optional<TimePoint> start_;
  const double* realtime_ = nullptr;
};

}  // namespace eng
