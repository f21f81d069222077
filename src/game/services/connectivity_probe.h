// InternetHandler: the start-up's one probe of whether the game is online.
#pragma once

#include <functional>
#include <memory>

#include "engine/net/http.h"
#include "engine/scene/behaviour.h"

class InternetHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<InternetHandler> Instance;

  float timeOut = 10;   // s of real time the test site has to answer
  float timer = 0;      // s waited so far
  bool failed = false;  // the test site did not answer in time

  /// Asks the test site of the settings; reports once whether it answered without error. A
  /// request that outlives `timeOut` is abandoned and counts as offline.
  eng::Routine CheckInternetConnection(std::function<void(bool)> callback);

 protected:
  void onCreate() override { Instance = this; }

 private:
  struct Probe {
    bool done = false;
    bool ok = false;
  };
  std::shared_ptr<Probe> probe_;
  std::shared_ptr<eng::HttpRequest> request_;
};
