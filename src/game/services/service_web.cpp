// The services' web fetch on the engine's HTTP client.
#include "engine/net/http.h"
#include "game/services/service_fetch.h"

ServiceFetch::Web ServiceFetch::through(eng::Http& http) {
  return [&http](const std::string& url, Answer answer) { return http.get(url, std::move(answer)); };
}
