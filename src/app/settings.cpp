// Reading the settings file: every key optional, every key present a setting of its type.
#include "app/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/services/service_fetch.h"
#include "game/services/service_links.h"

namespace app {
namespace {

using nlohmann::json;

// Fills a Settings from a flat JSON object through a table that pairs each key with a function
// that checks the value and stores it. Settings::read makes the defaults, and readOver looks up
// each key of the file and runs its entry on that same object. A failed check throws Bad with a
// sentence about the value alone; readOver catches it and throws again with path and key in front.
constexpr const char* kFolderName = "scree-rider";
constexpr const char* kFileName = "settings.json";

/// Takes one setting's value from JSON, or throws the sentence that says what it must be.
using Take = std::function<void(const json& value, Settings& into)>;

// A type of its own, so that readOver's catch picks out just these sentences to complete.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Take whole(int Settings::*field, int lo, int hi) {
  return [=](const json& v, Settings& s) {
    // The type test comes first because get on a text would throw the library's own error, not
    // Bad. The range is tested as long long, before the narrowing to int: 4294968576 would
    // otherwise wrap to 1280 and pass as a width. 1280.0 is refused too, being a float to the
    // parser.
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
      throw Bad(fmt::format("must be a whole number from {} to {}", lo, hi));
    s.*field = v.get<int>();
  };
}

/// The record that holds a field: the settings themselves, or the services' part of them.
template <class Owner>
Owner& ownerOf(Settings& s) {
  // Must be constexpr: the branches return different types, and only the one that fits Owner& may
  // be compiled.
  if constexpr (std::is_same_v<Owner, ServiceSettings>)
    return s.services;
  else
    return s;
}

template <class Owner>
Take flag(bool Owner::*field) {
  return [=](const json& v, Settings& s) {
    if (!v.is_boolean()) throw Bad("must be true or false");
    ownerOf<Owner>(s).*field = v.get<bool>();
  };
}

/// A text; `check` says what else it must be, or "" when it is fine.
template <class Owner>
Take text(std::string Owner::*field, std::function<std::string(const std::string&)> check = {}) {
  return [=](const json& v, Settings& s) {
    if (!v.is_string()) throw Bad("must be a text in double quotes");
    const std::string value = v.get<std::string>();
    if (check) {
      const std::string problem = check(value);
      if (!problem.empty()) throw Bad(problem);
    }
    ownerOf<Owner>(s).*field = value;
  };
}

std::string address(const std::string& value) {
  if (isWebAddress(value) || value.starts_with(ServiceFetch::kPackaged)) return "";
  return fmt::format("must be an http or https address, or a packaged file (asset:config/...), not \"{}\"",
                     value);
}

/// An address, or nothing for a service that is not used.
std::string addressOrNone(const std::string& value) { return value.empty() ? "" : address(value); }

/// A web page to which an id is appended, or nothing.
std::string webPageOrNone(const std::string& value) {
  if (value.empty() || isWebAddress(value)) return "";
  return fmt::format("must be an http or https address, or empty, not \"{}\"", value);
}

std::string fileName(const std::string& value) {
  if (isStoreId(value) && value.find('.') == std::string::npos) return "";
  return "must be a file name of letters, digits and '_', without \".json\"";
}

std::string notEmpty(const std::string& value) { return value.empty() ? "must not be empty" : ""; }

const std::map<std::string, Take, std::less<>>& settingsByKey() {
  using S = ServiceSettings;
  // Built on the first call and shared after that. The entries hold member pointers, not a
  // Settings, so one table serves whichever object is handed in.
  static const std::map<std::string, Take, std::less<>> table = {
      {"windowWidth", whole(&Settings::windowWidth, 320, 16384)},
      {"windowHeight", whole(&Settings::windowHeight, 180, 16384)},
      {"fullscreen", flag(&Settings::fullscreen)},
      {"smoothing",
       [](const json& v, Settings& s) {
         // The field is a text while the file may hold a JSON boolean: true is stored as "true",
         // but "true" in quotes is refused.
         if (v.is_boolean())
           s.smoothing = v.get<bool>() ? "true" : "false";
         else if (v.is_string() && v.get<std::string>() == "auto")
           s.smoothing = "auto";
         else
           throw Bad("must be true, false or \"auto\"");
       }},
      {"CommonDataURL", text(&S::CommonDataURL, address)},
      {"BaseDataURL", text(&S::BaseDataURL, address)},
      {"TrackServer", text(&S::TrackServer, address)},
      {"InternetCheckURL", text(&S::InternetCheckURL, address)},
      {"TimeServer", text(&S::TimeServer, addressOrNone)},
      {"StoreWebPage", text(&S::StoreWebPage, webPageOrNone)},
      {"CommomDataFileName", text(&S::CommomDataFileName, fileName)},
      {"BaseDataFileName", text(&S::BaseDataFileName, fileName)},
      {"NextScene", text(&S::NextScene, notEmpty)},
      {"isPotraitGame", flag(&S::isPotraitGame)},
      {"IntertistialID", text(&S::IntertistialID)},
      {"RewardedVideoID", text(&S::RewardedVideoID)},
      {"bannerID", text(&S::bannerID)},
      // A secret: no message ever repeats its value.
      {"AccessToken", text(&S::AccessToken)},
      {"AttributionKey", text(&S::AttributionKey)},
      {"FriendsURL", text(&S::FriendsURL, address)},
      {"AppRequestsURL", text(&S::AppRequestsURL, address)},
      {"PrivacyPolicyURL", text(&S::PrivacyPolicyURL, webPageOrNone)},
      {"UserAgreementURL", text(&S::UserAgreementURL, webPageOrNone)},
  };
  return table;
}

void readOver(const std::string& path, Settings& s) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(fmt::format("{} cannot be read", path));
  json j;
  try {
    j = json::parse(in);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(fmt::format("{} is not JSON: {}", path, e.what()));
  }
  if (!j.is_object()) throw std::runtime_error(fmt::format("{} must hold one JSON object", path));
  const auto& table = settingsByKey();
  // The parsed object keeps its keys sorted, so of several faults the first in that order is
  // reported, and of a key given twice the last value counts. Entries before a fault have already
  // written to s; read drops that half-filled object when the exception passes through.
  for (const auto& [key, value] : j.items()) {
    auto it = table.find(key);
    if (it == table.end()) throw std::runtime_error(fmt::format("{}: {} is not a setting", path, key));
    try {
      it->second(value, s);
    } catch (const Bad& bad) {
      throw std::runtime_error(fmt::format("{}: {} {}", path, key, bad.what()));
    }
  }
}

}  // namespace

std::string Settings::userFile() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CONFIG_HOME counts as unset. With HOME unset as well, the path is relative to the
  // working directory: ./.config/scree-rider/settings.json.
  fs::path folder = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".config";
  return (folder / kFolderName / kFileName).string();
}

Settings Settings::read(const std::optional<std::string>& chosen, bool orUserFile) {
  Settings s;
  if (chosen) {
    // A chosen file must exist, since readOver throws when it can't open it; a missing user file
    // is passed over by the exists test below and the defaults stand. The two files are never
    // merged.
    readOver(*chosen, s);
  } else if (const std::string user = userFile(); orUserFile && std::filesystem::exists(user)) {
    readOver(user, s);
  }
  return s;
}

}  // namespace app
