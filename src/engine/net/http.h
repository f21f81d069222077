// HTTP on libcurl, never blocking a frame: requests run on a worker thread and their answers are
// handed to the main thread, where the engine delivers them at the start of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct HttpOptions {
  float timeout = 10;                       // s for the whole request
  float connectTimeout = 5;                 // s to connect
  std::size_t maxBytes = 8u * 1024 * 1024;  // a longer body fails the request
};

/// How a request ended. `ok` only for a 2xx status with a whole body.
struct HttpReply {
  bool ok = false;
  long status = 0;                 // the HTTP status, 0 when none came
  std::string error;               // why it failed, for the log
  std::vector<std::uint8_t> body;  // empty for a download: the bytes are in its file
  std::string text() const { return {body.begin(), body.end()}; }
};

/// A request in flight. Cancelling it, or dropping the last copy of its handle (as the component
/// that holds it is destroyed), drops its answer.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  virtual void cancel() = 0;
  /// The answer was delivered, or the request cancelled.
  virtual bool done() const = 0;
};

class Http {
 public:
  Http();   // opens nothing: the worker and its sockets come with the first request
  ~Http();  // cancels what is in flight and returns at once
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  /// GET `url` (http or https only; certificates are verified, and an https request is never
  /// redirected to http); `answer` runs on the main thread.
  [[nodiscard]] std::shared_ptr<HttpRequest> get(const std::string& url,
                                                 std::function<void(const HttpReply&)> answer,
                                                 HttpOptions options = {});
  /// GET `url` into the file `path`: written beside it and renamed, so a failed download leaves the
  /// earlier file whole.
  [[nodiscard]] std::shared_ptr<HttpRequest> download(const std::string& url, const std::string& path,
                                                      std::function<void(const HttpReply&)> answer,
                                                      HttpOptions options = {});

  /// Called by the engine on the main thread once a frame: delivers the answers that have come.
  /// An answer that throws leaves the ones after it for the next call.
  void deliver();
  /// Requests in flight (the playtest runs in real time while there are any).
  int inFlight() const;
  /// Whether the machine has a way out to a network at all: a default route. Whether anything
  /// answers there is another matter, which only a request tells.
  bool reachable() const;
  /// What reachable() says from now on, in place of the machine; nothing: the machine again.
  void setReachable(std::optional<bool> reachable) { reachableOverride_ = reachable; }
  /// Blocks up to `seconds` until an answer is ready to deliver; for tests and pacing, never for
  /// the game's frame.
  bool awaitAnswer(float seconds);

  // The internals, defined where libcurl is.
  struct Job;
  struct Core;

 private:
  std::shared_ptr<HttpRequest> start(std::shared_ptr<Job> job);

  std::shared_ptr<Core> core_;                 // made with the first request
  std::vector<std::shared_ptr<Job>> pending_;  // started and not yet delivered; main thread only
  std::optional<bool> reachableOverride_;
};

}  // namespace eng
