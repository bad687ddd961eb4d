#include "server/store/PostgresChangeListener.h"

#include <pqxx/pqxx>

#include "server/store/PostgresConnection.h"

namespace glimbo::service {
namespace {

// How often the listening thread looks up from its socket to see whether it must stop.
constexpr long kStopCheckMicroseconds = 200'000;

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

}  // namespace

PostgresChangeListener::PostgresChangeListener(std::string url, std::chrono::milliseconds timeLimit,
                                               std::chrono::milliseconds retryPause, MatchChangeHandlers handlers)
    : url_(PostgresUrlWithTimeouts(url, timeLimit)),
      handlers_(std::move(handlers)),
      backoff_(retryPause),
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
    // The receivers' LISTENs have run: from here on no committed change goes unheard.
    backoff_.Succeeded();
    handlers_.listening(true);
    while (!stopping_) connection.await_notification(0, kStopCheckMicroseconds);
  } catch (const std::exception&) {
    // The connection is lost or cannot be made; the caller reports it and tries again.
  }
}

}  // namespace glimbo::service
