#pragma once
// Listens on a connection of its own for the notifications that every instance's match
// transactions send when they commit (kMatchChangedChannel, the match's gid as payload), and
// its lobby polls (kLobbyChangedChannel, the player's uid), and passes them on. A lost
// connection is reported as not listening and made again after a pause (ReconnectBackoff);
// the first notification after that can be trusted only from "listening" on.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/store/ReconnectBackoff.h"
#include "server/store/Store.h"

namespace glimbo::service {

inline constexpr const char* kMatchChangedChannel = "glimbo_match_changed";
inline constexpr const char* kLobbyChangedChannel = "glimbo_lobby_changed";

class PostgresChangeListener final : public MatchChangeWatch {
 public:
  PostgresChangeListener(std::string url, std::chrono::milliseconds timeLimit, std::chrono::milliseconds retryPause,
                         MatchChangeHandlers handlers);
  ~PostgresChangeListener() override;

 private:
  void Run();
  // One connection's life: returns when it is lost or the listener stops.
  void ListenOnce();

  std::string url_;
  MatchChangeHandlers handlers_;
  ReconnectBackoff backoff_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace glimbo::service
