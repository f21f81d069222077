// A web server on loopback for tests: it serves documents and pictures, and misbehaves on request.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

/// Serves paths on 127.0.0.1 at a port of its own. Routes may be added while it runs.
class LoopbackServer {
 public:
  LoopbackServer() {
    // One request a connection: a client's idle connection never holds up the server's stop.
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    port_ = server_.bind_to_any_port(kHost);
    if (port_ <= 0) throw std::runtime_error("the loopback server found no port");
    // The port listens from here on; connections wait until the thread accepts them.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the server runs would go unheard and leave it accepting forever.
    const auto giveUp = std::chrono::steady_clock::now() + kStartLimit;
    while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    openNoisePort();
  }
  ~LoopbackServer() {
    {
      std::lock_guard hold(lock_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
    noiseThread_.join();
    ::close(noiseSocket_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  /// An address whose server answers every connection with bytes that aren't HTTP.
  std::string noiseUrl() const { return "http://127.0.0.1:" + std::to_string(noisePort_) + "/"; }

  /// A document or a picture, served whole.
  void serve(const std::string& path, std::string body, std::string type = "application/octet-stream") {
    route(path, {Kind::Whole, 200, std::move(body), std::move(type)});
  }
  /// Answers with a status and a short page: 404, 500.
  void fail(const std::string& path, int status) { route(path, {Kind::Whole, status, "no", "text/plain"}); }
  /// Takes the request and never answers it, until the server stops.
  void hang(const std::string& path) { route(path, {Kind::Hang}); }
  /// Answers `delay` later.
  void slow(const std::string& path, std::string body, std::chrono::milliseconds delay) {
    route(path, {Kind::Slow, 200, std::move(body), "text/plain", delay});
  }
  /// Promises twice the body's length, sends the body, and closes the connection.
  void cutShort(const std::string& path, std::string body) {
    route(path, {Kind::CutShort, 200, std::move(body)});
  }
  /// A body that trickles on and never ends, until the server stops.
  void endless(const std::string& path) { route(path, {Kind::Endless, 200}); }

  /// Requests that have reached `path` so far.
  int hits(const std::string& path) const {
    std::lock_guard hold(lock_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  /// Waits up to `limit` until `path` has been asked for `n` times.
  bool awaitHits(const std::string& path, int n, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock hold(lock_);
    return hit_.wait_for(hold, limit, [&] { return hits_[path] >= n; });
  }

 private:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr auto kStartLimit = std::chrono::seconds(5);
  static constexpr std::size_t kTrickleBytes = 1024;
  static constexpr auto kTricklePeriod = std::chrono::milliseconds(20);
  static constexpr int kNoiseBytes = 512;
  static constexpr int kNoisePollMs = 20;

  enum class Kind { Whole, Hang, Slow, CutShort, Endless };
  struct Route {
    Kind kind = Kind::Whole;
    int status = 200;
    std::string body;
    std::string type = "application/octet-stream";
    std::chrono::milliseconds delay{0};
  };

  void route(const std::string& path, Route r) {
    std::lock_guard hold(lock_);
    routes_[path] = std::move(r);
  }

  /// Waits until the server stops or `limit` passes; true when it stops.
  bool waitForStop(std::chrono::milliseconds limit) {
    std::unique_lock hold(lock_);
    return released_.wait_for(hold, limit, [&] { return stopping_; });
  }

  void answer(const httplib::Request& req, httplib::Response& res) {
    Route r;
    {
      std::lock_guard hold(lock_);
      ++hits_[req.path];
      auto it = routes_.find(req.path);
      if (it == routes_.end()) {
        r = {Kind::Whole, 404, "not here", "text/plain"};
      } else {
        r = it->second;
      }
    }
    hit_.notify_all();
    res.status = r.status;
    switch (r.kind) {
      case Kind::Whole:
        res.set_content(r.body, r.type);
        break;
      case Kind::Hang:
        waitForStop(std::chrono::hours(1));
        break;
      case Kind::Slow:
        waitForStop(r.delay);
        res.set_content(r.body, r.type);
        break;
      case Kind::CutShort:
        res.set_content_provider(r.body.size() * 2, r.type,
                                 [body = r.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                   if (offset == 0) sink.write(body.data(), body.size());
                                   return offset ==
                                          0;  // then the connection closes with half the promise kept
                                 });
        break;
      case Kind::Endless:
        res.set_chunked_content_provider(r.type, [this](std::size_t, httplib::DataSink& sink) {
          const std::string chunk(kTrickleBytes, 'x');
          return sink.write(chunk.data(), chunk.size()) && !waitForStop(kTricklePeriod);
        });
        break;
    }
  }

  void openNoisePort() {
    noiseSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    if (noiseSocket_ < 0 || ::bind(noiseSocket_, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
        ::listen(noiseSocket_, 8) != 0 ||
        ::getsockname(noiseSocket_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
      throw std::runtime_error("the loopback server found no port for noise");
    noisePort_ = ntohs(at.sin_port);
    noiseThread_ = std::thread([this] { sendNoise(); });
  }

  void sendNoise() {
    std::vector<std::uint8_t> noise(kNoiseBytes);
    std::uint32_t x = 2463534242u;
    for (auto& b : noise) {
      x ^= x << 13, x ^= x >> 17, x ^= x << 5;
      b = static_cast<std::uint8_t>(x);
    }
    for (;;) {
      {
        std::lock_guard hold(lock_);
        if (stopping_) return;
      }
      pollfd p{noiseSocket_, POLLIN, 0};
      if (::poll(&p, 1, kNoisePollMs) <= 0) continue;
      const int client = ::accept(noiseSocket_, nullptr, nullptr);
      if (client < 0) continue;
      (void)!::send(client, noise.data(), noise.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  int noiseSocket_ = -1;
  int noisePort_ = 0;
  std::thread noiseThread_;

  mutable std::mutex lock_;
  std::condition_variable released_, hit_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
};

}  // namespace nettest
