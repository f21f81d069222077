// Reading the settings file: every field is optional, every one present must be of its type.
#include "app/settings.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace app {

Settings Settings::read(const std::optional<std::string>& path) {
  Settings s;
  if (!path) return s;
  std::ifstream in(*path);
  if (!in) throw std::runtime_error(fmt::format("{} cannot be read", *path));
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(fmt::format("{} is not JSON: {}", *path, e.what()));
  }
  if (!j.is_object()) throw std::runtime_error(fmt::format("{} must hold one JSON object", *path));
  auto number = [&](const char* key, int& out, int lo, int hi) {
    if (!j.contains(key)) return;
    if (!j[key].is_number_integer() || j[key].get<int>() < lo || j[key].get<int>() > hi)
      throw std::runtime_error(
          fmt::format("{}: {} must be a whole number from {} to {}", *path, key, lo, hi));
    out = j[key].get<int>();
  };
  number("windowWidth", s.windowWidth, 320, 16384);
  number("windowHeight", s.windowHeight, 180, 16384);
  if (j.contains("fullscreen")) {
    if (!j["fullscreen"].is_boolean())
      throw std::runtime_error(fmt::format("{}: fullscreen must be true or false", *path));
    s.fullscreen = j["fullscreen"].get<bool>();
  }
  if (j.contains("smoothing")) {
    const auto& v = j["smoothing"];
    if (v.is_boolean()) {
      s.smoothing = v.get<bool>() ? "true" : "false";
    } else if (v.is_string() && v.get<std::string>() == "auto") {
      s.smoothing = "auto";
    } else {
      throw std::runtime_error(fmt::format("{}: smoothing must be true, false or \"auto\"", *path));
    }
  }
  return s;
}

}  // namespace app
