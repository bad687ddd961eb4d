#include "server/store/PostgresChangeListener.h"

#include <pqxx/pqxx>

#include <algorithm>

#include "common/SecureRandom.h"
#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

// The longest the listening thread waits on its socket before it looks whether it must stop.
constexpr auto kStopCheck = std::chrono::milliseconds(200);
// As for a store statement: the server gets the first chance to give up on a heartbeat.
constexpr auto kHeartbeatGrace = std::chrono::seconds(1);

// Passes each notification of one channel to one handler.
class Receiver final : public pqxx::notification_receiver {
 public:
  using Handler = std::function<void(const std::string&)>;
  Receiver(pqxx::connection_base& connection, const char* channel, const Handler& handler)
      : pqxx::notification_receiver(connection, channel), handler_(handler) {}
  void operator()(const std::string& payload, int) override { handler_(payload); }

 private:
  const Handler& handler_;
};

// Hears the listener's own heartbeats, each naming the moment it was sent.
class HeartbeatReceiver final : public pqxx::notification_receiver {
 public:
  HeartbeatReceiver(pqxx::connection_base& connection, const std::string& channel, const MatchChangeHandlers& handlers)
      : pqxx::notification_receiver(connection, channel), handlers_(handlers) {}
  void operator()(const std::string& payload, int) override { handlers_.caughtUp(std::stoll(payload)); }

 private:
  const MatchChangeHandlers& handlers_;
};

std::string WithApplicationName(const std::string& url) {
  if (url.find("application_name=") != std::string::npos) return url;
  return url + (url.find('?') == std::string::npos ? "?" : "&") +
         "application_name=" + PostgresChangeListener::kApplicationName;
}

}  // namespace

PostgresChangeListener::PostgresChangeListener(std::string url, PostgresTimeouts timeouts,
                                               std::chrono::milliseconds retryPause, MatchChangeHandlers handlers)
    : url_(WithApplicationName(PostgresUrlWithTimeouts(url, timeouts.limit))),
      timeouts_(std::move(timeouts)),
      handlers_(std::move(handlers)),
      backoff_(retryPause),
      heartbeatChannel_("glimbo_listener_" + SecureRandom::HexToken(8)),
      thread_([this] { Run(); }) {}

PostgresChangeListener::~PostgresChangeListener() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PostgresChangeListener::Run() {
  while (!stopping_) {
    ListenOnce();
    handlers_.listening(false);
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, backoff_.Failed(), [this] { return stopping_.load(); });
  }
}

void PostgresChangeListener::ListenOnce() {
  try {
    pqxx::connection connection(url_);
    Receiver matches(connection, kMatchChangedChannel, handlers_.changed);
    Receiver lobby(connection, kLobbyChangedChannel, handlers_.lobbyChanged);
    HeartbeatReceiver heartbeats(connection, heartbeatChannel_, handlers_);
    // The receivers' LISTENs have run: from here on no committed change goes unheard.
    backoff_.Succeeded();
    handlers_.listening(true);
    auto nextHeartbeat = std::chrono::steady_clock::now();
    while (!stopping_) {
      if (std::chrono::steady_clock::now() >= nextHeartbeat) {
        nextHeartbeat = std::chrono::steady_clock::now() + kHeartbeat;
        const auto watch = timeouts_.watchdog->Start(
            connection.sock(), std::chrono::steady_clock::now() + timeouts_.limit + kHeartbeatGrace);
        pqxx::nontransaction heartbeat(connection);
        heartbeat.exec_params("SELECT pg_notify($1, $2)", heartbeatChannel_, std::to_string(NowMs()));
      }
      const auto wait = std::clamp(
          std::chrono::duration_cast<std::chrono::microseconds>(nextHeartbeat - std::chrono::steady_clock::now()),
          std::chrono::microseconds(0), std::chrono::microseconds(kStopCheck));
      connection.await_notification(0, static_cast<long>(wait.count()));
    }
  } catch (const std::exception&) {
    // The connection is lost, cut or cannot be made; the caller reports it and tries again.
  }
}

}  // namespace glimbo::service
