// The services' web fetch on the engine's HTTP client.
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "game/services/service_fetch.h"

ServiceFetch::Web ServiceFetch::throughEngine() {
  return [](const std::string& url, Answer answer) {
    return eng::World::current().http().get(url, std::move(answer));
  };
}
