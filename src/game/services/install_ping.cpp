// The install count: one request, and the key that says it got through.
#include "game/services/install_ping.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "game/services/application.h"
#include "game/services/game_constants.h"
#include "game/services/service_fetch.h"
#include "game/services/service_links.h"

// The stored key decides whether a request goes out at all. The reply lands in a small shared
// record that the routine waits on, and a good reply is what writes the key.
eng::Routine TrackInstallsHandler::Initialize() {
  if (eng::engine().prefs().hasKey(GameConstants_Pellam::INSTALLCOUNT_INCREASE)) {
    co_await eng::nextFrame();
    co_return;
  }
  ping_ = std::make_shared<Ping>();
  request_ = ServiceFetch::get(installCountLink(TrackServer, Application::kBundleId),
                               [weak = std::weak_ptr(ping_)](const eng::HttpReply& reply) {
                                 // The callback holds the record weakly: a reply that comes after
                                 // this object has dropped it finds nothing to write to and is
                                 // ignored.
                                 if (auto p = weak.lock()) *p = {.done = true, .ok = reply.ok};
                               });
  co_await eng::waitUntil([this] { return ping_->done; });
  if (ping_->ok) {
    spdlog::info("Download count increased Successfully");
    eng::engine().prefs().setString(GameConstants_Pellam::INSTALLCOUNT_INCREASE, "Increased");
  } else {
    spdlog::info("Download count couldn't be increased");
  }
  request_.reset();
  ping_.reset();
}
