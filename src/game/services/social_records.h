// The social network's records of friends and app requests, read from its JSON answers; ids are
// checked as they are read, so that none from outside can reach a link or a request unchecked.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct User {
  std::string name;
  std::string id;
};

struct FacebookFriends {
  std::vector<User> data;
};

struct FacebookApplication {
  std::string id, name, category, link;
};

struct AppRequest {
  FacebookApplication application;
  std::string created_time;
  std::string data;  // "ask", "give" or empty
  User from;         // the sender
  User to;
  std::string id;
  std::string message;
};

struct AppRequests {
  std::vector<AppRequest> data;
};

/// One sender's requests, by what they ask.
struct AppRequestsAskGet {
  std::vector<AppRequest> asks, gives, empty;
};

/// An id as the network gives them: 1 to 64 letters, digits, '_' or '-'.
bool isSocialId(std::string_view id);

/// The friend list of an answer `{"data": [{"name", "id"}...]}`; a friend whose id fails the
/// check is left out. None when the text is not such an answer.
std::optional<FacebookFriends> friendsFromJson(std::string_view text);
/// The requests of an answer `{"data": [...]}`; one whose own id or sender's id fails the check
/// is left out. None when the text is not such an answer.
std::optional<AppRequests> appRequestsFromJson(std::string_view text);
