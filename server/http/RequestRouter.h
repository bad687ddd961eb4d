#pragma once
// Sends each request to the endpoint group mounted at its path and turns every failure into a
// clear answer: unknown paths 404, a wrong method 405, an oversize body 413, bad input 4xx
// with an error code (a group's own, such as 429 for analytics beyond a client's rate), a
// client beyond its rate of requests 429, a store that cannot be reached 503, and a change
// that nobody can tell was made or not no answer at all (Reply::withheld). Handle runs on a
// worker thread, never on a connection thread.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/EndpointGroup.h"
#include "server/http/HttpRequest.h"
#include "server/http/RateLimiter.h"
#include "server/http/Reply.h"
#include "server/ops/Log.h"
#include "server/ops/Metrics.h"
#include "server/store/Store.h"

namespace glimbo::service {

// The largest body any endpoint takes; a larger one is refused before it is read.
inline constexpr std::size_t kLargestBody = 1024 * 1024;

class RequestRouter {
 public:
  RequestRouter(Store& store, Metrics& metrics, Log& log, std::int64_t lobbyTimeoutMs, std::int64_t silenceMs)
      : store_(store), metrics_(metrics), log_(log), lobbyTimeoutMs_(lobbyTimeoutMs), silenceMs_(silenceMs) {}

  // Serves `group` under `basePath`: a path that starts with it, at the end of a folder
  // ("/a/" + "b.php", "/a" + "/b.php"), names the endpoint by the rest. Its requests are
  // counted and logged as `labelPrefix` followed by that name. With `requestRate`, each
  // client address may make requests of the group at its rate, one token a request, and
  // beyond it gets 429 "too_many_requests". Mount every group before the first request.
  void Mount(std::string basePath, std::string labelPrefix, EndpointGroup& group, RateLimiter* requestRate = nullptr);

  // The store's time limit for the changes a request makes counts from its arrival.
  Reply Handle(const HttpRequest& request);
  // Hands `request` to the store's writer where it has one (Store::RunInNextCommit): Handle
  // runs there, and `respond` gets its answer once what it wrote is on the disk, or a 503 if
  // that failed; or, where the writer gave it back unrun, `onItsOwn` is called to Handle it
  // on a worker. `request` stays valid until one of them is called. False, with nothing run,
  // where the store has no such writer: Handle it on a worker then.
  bool HandleInNextCommit(const HttpRequest& request, std::function<void(const Reply&)> respond,
                          std::function<void()> onItsOwn);
  // The answer to a request that needs no worker, or nothing: the health checks, which load
  // balancers poll while every worker may be waiting for the store, a game poll that memory
  // can answer (a hand-off to a worker would cost more than the answer), and the refusal of
  // a client beyond its rate. Every request is asked here first, on the connection thread
  // that read it, so this is where a metered group's requests are charged, once each; Handle
  // takes the rest as they come. Never waits for the store. Input it cannot answer, bad
  // input included, is left to Handle.
  std::optional<Reply> Immediate(const HttpRequest& request);

  // From now on readiness (/healthz) answers 503 "stopping", so that a balancer that asks it
  // takes the instance out while it still serves. Liveness stays 200.
  void StartStopping() { stopping_ = true; }

 private:
  Reply Route(const HttpRequest& request, std::string& endpointLabel);
  void Record(const std::string& endpoint, const Reply& reply, std::chrono::steady_clock::time_point started);
  Reply Health();
  Reply MetricsText();

  struct Mounted {
    std::string basePath;
    std::string labelPrefix;
    EndpointGroup* group;
    RateLimiter* requestRate;
  };
  // The group whose base path `path` starts with, and the endpoint's name; none for a path
  // of no group.
  std::optional<std::pair<const Mounted*, std::string_view>> Find(std::string_view path) const;

  std::vector<Mounted> mounted_;
  Store& store_;
  Metrics& metrics_;
  Log& log_;
  std::int64_t lobbyTimeoutMs_;
  std::int64_t silenceMs_;
  std::atomic<bool> stopping_{false};
};

}  // namespace glimbo::service
