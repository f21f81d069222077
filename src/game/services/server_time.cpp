// Reading the time service's reply, and the device's local time.
#include "game/services/server_time.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/time/wall_clock.h"

namespace {

// Turns a date and time into whole seconds on a local calendar, either from a reply's text or from
// the engine's clock, so that the two can be compared directly. Text is cut at '#' into date and
// clock, each half is cut again and read as whole numbers, and the ranges are checked last. A
// failure at any step comes back as an empty optional, and nothing is kept between calls.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t to = text.find(at, from);
    parts.push_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
    if (to == std::string_view::npos) return parts;
    from = to + 1;
  }
}

std::optional<int> number(std::string_view part) {
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
  int value = 0;
  const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), value);
  // from_chars stops at the first character it cannot use, so `end` must reach the end of the
  // part: "09" gives 9, but "9s" gives none.
  if (part.empty() || fault != std::errc{} || end != part.data() + part.size()) return std::nullopt;
  return value;
}

/// The first `count` parts of `text` split at `at`, as numbers.
std::optional<std::vector<int>> numbers(std::string_view text, char at, std::size_t count) {
  const std::vector<std::string_view> parts = split(text, at);
  if (parts.size() < count) return std::nullopt;
  std::vector<int> out;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<int> n = number(parts[i]);
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

}  // namespace

std::optional<LocalDateTime> parseServerTime(std::string_view text) {
  using namespace std::chrono;
  const std::vector<std::string_view> halves = split(text, '#');
  if (halves.size() < 2) return std::nullopt;
  const auto date = numbers(halves[0], '-', 3);
  const auto clock = numbers(halves[1], ':', 3);
  if (!date || !clock) return std::nullopt;
  const year_month_day day{year{(*date)[2]}, month{static_cast<unsigned>((*date)[1])},
                           std::chrono::day{static_cast<unsigned>((*date)[0])}};
  const int h = (*clock)[0], m = (*clock)[1], s = (*clock)[2];
  // A clock part such as "-5" reads as a negative number, hence the lower bounds; 31-02-2024
  // splits into three good numbers and is refused by day.ok().
  if (!day.ok() || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
  return local_days{day} + hours{h} + minutes{m} + seconds{s};
}

LocalDateTime deviceLocalTime() {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(eng::engine().clock().now());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 2 is March 2024.
  const year_month_day day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return local_days{day} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}
