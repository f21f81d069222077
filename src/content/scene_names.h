// The names of the scenes that pages and other scenes open by name.
#pragma once

namespace content {

inline constexpr const char* kLoginScene = "Login";

}  // namespace content
