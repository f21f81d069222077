// The time service's reply, "DD-MM-YYYY#HH:MM:SS", as a local date and time.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// A date and time on the local clock, without a time zone, to the second.
using LocalDateTime = std::chrono::local_seconds;

/// Reads day, month and four-digit year split by '-', then '#', then hours, minutes and seconds
/// split by ':' (white space around each number allowed; parts beyond these are ignored). None
/// for a text of another form or a date that does not exist.
std::optional<LocalDateTime> parseServerTime(std::string_view text);

/// The device's clock, on local time.
LocalDateTime deviceLocalTime();
