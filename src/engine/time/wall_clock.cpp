// The wall clock, real or set.
#include "engine/time/wall_clock.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace eng {

// Until a start is set this is the system's clock. After that it is the start plus the seconds
// behind the pointer, read anew at each call, so what it points to must live as long as the clock
// uses it.
WallClock::TimePoint WallClock::now() const {
  if (!start_) return std::chrono::system_clock::now();
  const double elapsed = realtime_ ? *realtime_ : 0.0;
  return *start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(elapsed));
}

void WallClock::set(TimePoint start, const double* realtime) {
  start_ = start;
  realtime_ = realtime;
}

std::optional<WallClock::TimePoint> WallClock::parse(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
  if (in.fail()) return std::nullopt;
  // -1 has mktime work out whether summer time holds on that date; the 0 left by the initialiser
  // would say it does not.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

}  // namespace eng
