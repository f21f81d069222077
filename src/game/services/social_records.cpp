// Reading the network's answers: a field that is missing or of another type reads as empty.
#include "game/services/social_records.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

using nlohmann::json;

// Turns the text of a JSON answer into plain records in two stages. The answer as a whole must be
// an object with a "data" array, or the reader returns none; after that each entry stands alone,
// and a bad one is logged and skipped while the rest are kept. An empty array is therefore a good
// answer with no records, which callers can tell from none.
constexpr std::size_t kMaxIdLength = 64;

std::string textOf(const json& j, const char* key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  // The type is tested first because get throws on a mismatch; an id sent as the number 42 thus
  // reads as empty and later fails isSocialId.
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

User userOf(const json& j) { return {.name = textOf(j, "name"), .id = textOf(j, "id")}; }

// The pointer leads into `j` itself, so it is good only while that document lives and is
// unchanged.
const json* field(const json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

/// The "data" list of an answer, or none.
const json* dataList(const json& answer) {
  const json* list = field(answer, "data");
  return list && list->is_array() ? list : nullptr;
}

}  // namespace

bool isSocialId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdLength) return false;
  for (char c : id) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::optional<FacebookFriends> friendsFromJson(std::string_view text) {
  // With exceptions turned off, malformed text parses to a discarded value, which is no object, so
  // dataList finds no list in it.
  const json answer = json::parse(text, nullptr, false);
  const json* list = dataList(answer);
  if (!list) return std::nullopt;
  FacebookFriends friends;
  for (const json& entry : *list) {
    User user = userOf(entry);
    if (!isSocialId(user.id)) {
      spdlog::warn("friends: an entry without a usable id was left out");
      continue;
    }
    friends.data.push_back(std::move(user));
  }
  return friends;
}

std::optional<AppRequests> appRequestsFromJson(std::string_view text) {
  const json answer = json::parse(text, nullptr, false);
  const json* list = dataList(answer);
  if (!list) return std::nullopt;
  AppRequests requests;
  for (const json& entry : *list) {
    AppRequest r;
    if (const json* app = field(entry, "application"))
      r.application = {textOf(*app, "id"), textOf(*app, "name"), textOf(*app, "category"),
                       textOf(*app, "link")};
    r.created_time = textOf(entry, "created_time");
    r.data = textOf(entry, "data");
    if (const json* from = field(entry, "from")) r.from = userOf(*from);
    if (const json* to = field(entry, "to")) r.to = userOf(*to);
    r.id = textOf(entry, "id");
    r.message = textOf(entry, "message");
    // A missing or malformed "from" leaves the sender's id empty, so this check drops the request
    // too.
    if (!isSocialId(r.id) || !isSocialId(r.from.id)) {
      spdlog::warn("friends: a request without usable ids was left out");
      continue;
    }
    requests.data.push_back(std::move(r));
  }
  return requests;
}
