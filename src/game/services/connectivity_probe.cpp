// The probe: one request, waited for frame by frame up to its time limit.
#include "game/services/connectivity_probe.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"

eng::Routine InternetHandler::CheckInternetConnection(std::function<void(bool)> callback) {
  probe_ = std::make_shared<Probe>();
  request_ = ServiceFetch::get(ServiceSettings::active.InternetCheckURL,
                               [weak = std::weak_ptr(probe_)](const eng::HttpReply& reply) {
                                 if (auto p = weak.lock()) *p = {.done = true, .ok = reply.ok};
                               });
  // The condition holds only `this`: GCC 12 destroys twice a lambda in a co_await that owns more.
  while (!probe_->done) {
    if (timer > timeOut) {
      failed = true;
      break;
    }
    timer += eng::engine().time().unscaledDeltaTime();
    co_await eng::nextFrame();
  }
  const bool connected = probe_->ok && !failed;
  request_.reset();  // abandons a request that timed out
  probe_.reset();
  spdlog::info("the game is {}", connected ? "online" : "offline");
  if (callback) callback(connected);
}
