// Fetching an address for the services: the web through the engine's HTTP, or a packaged file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/http.h"

class ServiceFetch {
 public:
  using Answer = std::function<void(const eng::HttpReply&)>;
  using Web = std::function<std::shared_ptr<eng::HttpRequest>(const std::string& url, Answer answer)>;

  static constexpr const char* kPackaged = "asset:";  // "asset:config/BaseData.json"

  /// How http and https addresses are fetched; with none, they fail at once.
  static inline Web web;
  /// `web` through the HTTP client of the engine that is running when a fetch starts.
  static Web throughEngine();

  /// Starts fetching `url`. A packaged file is answered at once, before this returns; a web
  /// address on the main thread when its reply comes. Anything else (a local file among them)
  /// fails with a reason.
  static std::shared_ptr<eng::HttpRequest> get(const std::string& url, Answer answer);
};
