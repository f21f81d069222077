// The HTTP service: one worker thread drives libcurl's multi interface; answers wait in a list
// that the main thread empties once a frame.
#include "engine/net/http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace eng {
namespace {

constexpr int kPollMs = 1000;  // the worker's longest sleep; a new request or a cancel wakes it
constexpr long kMaxRedirects = 5;
constexpr auto kWorkerExitWait = std::chrono::milliseconds(200);  // then it is left to finish alone
constexpr const char* kPartSuffix = ".part";

long milliseconds(float seconds) { return std::lround(static_cast<double>(seconds) * 1000.0); }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

/// libcurl's global set-up isn't thread-safe, so it runs once, before the first worker.
bool curlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

/// One request: set up on the main thread, run by the worker, answered on the main thread.
struct Http::Job {
  std::string url;
  std::string path;  // the file of a download; empty for a plain GET
  HttpOptions options;
  std::function<void(const HttpReply&)> answer;  // main thread only
  std::atomic<bool> cancelled{false};
  std::atomic<bool> finished{false};  // delivered or cancelled
  HttpReply reply;                    // written by the worker, then handed over under the core's lock

  // The worker's own.
  CURL* easy = nullptr;
  File file;
  std::string partPath;
  std::size_t received = 0;
  bool tooLarge = false, writeFailed = false;
  char curlError[CURL_ERROR_SIZE] = {};
};

/// What the worker and the main thread share. The worker holds it too, so that it can finish on
/// its own after Http is gone.
struct Http::Core {
  std::mutex lock;
  std::condition_variable answered;  // a reply is ready, or the worker has ended
  CURLM* multi = nullptr;            // valid while the worker runs, under `lock`
  bool stopping = false;
  bool ended = false;
  std::deque<std::shared_ptr<Job>> incoming;
  std::deque<std::shared_ptr<Job>> ready;
  std::thread worker;

  void wake() {
    std::lock_guard hold(lock);
    if (multi) curl_multi_wakeup(multi);
  }
  void answer(const std::shared_ptr<Job>& job) {
    {
      std::lock_guard hold(lock);
      ready.push_back(job);
    }
    answered.notify_all();
  }
};

namespace {

using Job = Http::Job;
using Core = Http::Core;

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& job = *static_cast<Job*>(user);
  const std::size_t n = size * count;
  if (job.cancelled) return 0;
  if (job.received + n > job.options.maxBytes) {
    job.tooLarge = true;
    return 0;
  }
  job.received += n;
  if (job.file) {
    if (std::fwrite(data, 1, n, job.file.get()) != n) {
      job.writeFailed = true;
      return 0;
    }
  } else {
    job.reply.body.insert(job.reply.body.end(), data, data + n);
  }
  return n;
}

/// Makes the curl handle of a job; false (with the reply's error) when the job can't start.
bool prepare(Job& job) {
  if (!job.path.empty()) {
    job.partPath = job.path + kPartSuffix;
    job.file.reset(std::fopen(job.partPath.c_str(), "wb"));
    if (!job.file) {
      job.reply.error = fmt::format("can't write {}", job.partPath);
      return false;
    }
  }
  job.easy = curl_easy_init();
  if (!job.easy) {
    job.reply.error = "libcurl would not make a request";
    return false;
  }
  CURL* e = job.easy;
  curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.curlError);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // An https address stays https, whatever a redirect says.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, startsWith(job.url, "https://") ? "https" : "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(job.options.timeout));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(job.options.connectTimeout));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.maxBytes));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "ScreeRider");
  return true;
}

/// Closes a download's file: renamed into place when the request went well, removed otherwise.
void settleFile(Job& job) {
  if (!job.file) return;
  // On the disk before the rename, so that a crash leaves the old picture or the new one.
  const bool flushed = std::fflush(job.file.get()) == 0 && ::fsync(fileno(job.file.get())) == 0;
  job.file.reset();
  std::error_code ec;
  if (job.reply.ok && flushed) {
    std::filesystem::rename(job.partPath, job.path, ec);
    if (!ec) return;
    job.reply.ok = false;
    job.reply.error = fmt::format("can't rename {} to {}: {}", job.partPath, job.path, ec.message());
  } else if (job.reply.ok) {
    job.reply.ok = false;
    job.reply.error = fmt::format("can't write {}", job.partPath);
  }
  std::filesystem::remove(job.partPath, ec);
}

void conclude(Job& job, CURLcode result) {
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &job.reply.status);
  auto& r = job.reply;
  if (job.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    r.error = fmt::format("the body is longer than {} bytes", job.options.maxBytes);
  else if (job.writeFailed)
    r.error = fmt::format("can't write {}", job.partPath);
  else if (result != CURLE_OK)
    r.error = job.curlError[0] ? job.curlError : curl_easy_strerror(result);
  else if (r.status < 200 || r.status > 299)
    r.error = fmt::format("HTTP status {}", r.status);
  else
    r.ok = true;
  if (!r.ok) {
    r.error = fmt::format("GET {}: {}", job.url, r.error);
    r.body.clear();
  }
  settleFile(job);
}

/// The worker lets go of a job's curl handle itself, so that no other thread ever touches one.
void release(CURLM* multi, Job& job) {
  if (!job.easy) return;
  curl_multi_remove_handle(multi, job.easy);
  curl_easy_cleanup(job.easy);
  job.easy = nullptr;
}

/// Lets go of a job that will never be answered.
void abandon(CURLM* multi, Job& job) {
  release(multi, job);
  job.reply.ok = false;
  settleFile(job);
}

void work(std::shared_ptr<Core> core) {
  std::vector<std::shared_ptr<Job>> active;
  CURLM* multi = core->multi;
  for (;;) {
    std::deque<std::shared_ptr<Job>> arrived;
    {
      std::lock_guard hold(core->lock);
      if (core->stopping) break;
      arrived.swap(core->incoming);
    }
    for (auto& job : arrived) {
      if (job->cancelled) continue;
      if (!prepare(*job)) {
        release(multi, *job);
        settleFile(*job);
        job->reply.error = fmt::format("GET {}: {}", job->url, job->reply.error);
        core->answer(job);
        continue;
      }
      curl_multi_add_handle(multi, job->easy);
      active.push_back(std::move(job));
    }
    std::erase_if(active, [&](const std::shared_ptr<Job>& job) {
      if (!job->cancelled) return false;
      abandon(multi, *job);
      return true;
    });

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Job* done = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
      const CURLcode result = msg->data.result;
      auto it = std::find_if(active.begin(), active.end(), [&](auto& j) { return j.get() == done; });
      if (it == active.end()) continue;
      conclude(**it, result);
      release(multi, **it);
      core->answer(*it);
      active.erase(it);
    }
    curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  for (auto& job : active) abandon(multi, *job);
  active.clear();
  {
    std::lock_guard hold(core->lock);
    core->multi = nullptr;
  }
  curl_multi_cleanup(multi);
  {
    std::lock_guard hold(core->lock);
    core->ended = true;
  }
  core->answered.notify_all();
}

/// The caller's handle: the last copy dropped cancels the request.
class Handle final : public HttpRequest {
 public:
  Handle(std::shared_ptr<Job> job, std::weak_ptr<Core> core) : job_(std::move(job)), core_(std::move(core)) {}
  ~Handle() override { cancel(); }
  void cancel() override {
    if (job_->finished.exchange(true)) return;
    job_->cancelled = true;
    if (auto core = core_.lock()) core->wake();
  }
  bool done() const override { return job_->finished; }

 private:
  std::shared_ptr<Job> job_;
  std::weak_ptr<Core> core_;
};

}  // namespace

Http::Http() = default;

Http::~Http() {
  if (!core_) return;
  for (auto& job : pending_) {
    job->finished = true;
    job->cancelled = true;
  }
  std::unique_lock hold(core_->lock);
  core_->stopping = true;
  if (core_->multi) curl_multi_wakeup(core_->multi);
  // A request stuck where curl can't be woken (a name being looked up) must not hold up quitting.
  if (core_->answered.wait_for(hold, kWorkerExitWait, [&] { return core_->ended; })) {
    hold.unlock();
    core_->worker.join();
  } else {
    hold.unlock();
    spdlog::warn("http: a request is still being torn down; quitting without waiting for it");
    core_->worker.detach();
  }
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url, std::function<void(const HttpReply&)> answer,
                                       HttpOptions options) {
  auto job = std::make_shared<Job>();
  job->url = url;
  job->options = options;
  job->answer = std::move(answer);
  return start(std::move(job));
}

std::shared_ptr<HttpRequest> Http::download(const std::string& url, const std::string& path,
                                            std::function<void(const HttpReply&)> answer,
                                            HttpOptions options) {
  auto job = std::make_shared<Job>();
  job->url = url;
  job->path = path;
  job->options = options;
  job->answer = std::move(answer);
  return start(std::move(job));
}

std::shared_ptr<HttpRequest> Http::start(std::shared_ptr<Job> job) {
  pending_.push_back(job);
  if (!core_) core_ = std::make_shared<Core>();
  auto handle = std::make_shared<Handle>(job, core_);
  if (!startsWith(job->url, "http://") && !startsWith(job->url, "https://")) {
    job->reply.error = fmt::format("GET {}: only http and https addresses are fetched", job->url);
    core_->answer(job);
    return handle;
  }
  std::lock_guard hold(core_->lock);
  if (!core_->worker.joinable()) {
    core_->multi = curlReady() ? curl_multi_init() : nullptr;
    if (!core_->multi) {
      job->reply.error = fmt::format("GET {}: libcurl would not start", job->url);
      core_->ready.push_back(std::move(job));
      core_->answered.notify_all();
      return handle;
    }
    core_->worker = std::thread(work, core_);
  }
  core_->incoming.push_back(std::move(job));
  curl_multi_wakeup(core_->multi);
  return handle;
}

void Http::deliver() {
  std::erase_if(pending_, [](const std::shared_ptr<Job>& j) { return j->cancelled.load(); });
  if (!core_) return;
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::lock_guard hold(core_->lock);
      if (core_->ready.empty()) return;
      job = std::move(core_->ready.front());
      core_->ready.pop_front();
    }
    std::erase(pending_, job);
    if (job->finished.exchange(true)) continue;
    auto answer = std::move(job->answer);
    if (answer) answer(job->reply);
  }
}

bool Http::reachable() const {
  if (reachableOverride_) return *reachableOverride_;
  // Linux lists its routes here: a destination of 00000000 is the default route.
  std::ifstream routes("/proc/net/route");
  std::string iface, destination, rest;
  std::getline(routes, rest);  // the heading
  while (routes >> iface >> destination && std::getline(routes, rest))
    if (destination == "00000000") return true;
  return false;
}

int Http::inFlight() const {
  int n = 0;
  for (const auto& job : pending_) n += !job->finished;
  return n;
}

bool Http::awaitAnswer(float seconds) {
  if (!core_) return false;
  std::unique_lock hold(core_->lock);
  return core_->answered.wait_for(hold, std::chrono::duration<float>(seconds),
                                  [&] { return !core_->ready.empty(); });
}

}  // namespace eng
