// TrackInstallsHandler: tells the install-count service once per installation that the game was
// installed.
#pragma once

#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/behaviour.h"

class TrackInstallsHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<TrackInstallsHandler> Instance;

  /// The install-count service's base address.
  std::string TrackServer;

  /// Sends the count unless an earlier run's got through; a failure is tried again next start.
  eng::Routine Initialize();

 protected:
  void onCreate() override { Instance = this; }

 private:
  struct Ping {
    bool done = false;
    bool ok = false;
  };
  std::shared_ptr<Ping> ping_;
  std::shared_ptr<eng::HttpRequest> request_;
};
