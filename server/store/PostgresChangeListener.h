#pragma once
// Listens on a connection of its own for the notifications that every instance's match
// transactions send when they commit (kMatchChangedChannel, the match's gid as payload), and
// its lobby polls (kLobbyChangedChannel, the player's uid), and passes them on. A lost
// connection is reported as not listening and made again after a pause (ReconnectBackoff);
// the first notification after that can be trusted only from "listening" on.
//
// A connection can also stay open and fall silent (its server stalled, a proxy or firewall that
// stops forwarding): nothing is lost then, but nothing comes. So the listener proves that it is
// alive: every kHeartbeat it notifies a channel of its own, and each of these notifications it
// hears tells it caught up to when it was sent, since a session hears notifications in the
// order their transactions committed. A heartbeat that the server does not take within the
// time limit and its grace cuts the connection, as for any statement.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/store/PostgresConnection.h"
#include "server/store/ReconnectBackoff.h"
#include "server/store/Store.h"

namespace glimbo::service {

inline constexpr const char* kMatchChangedChannel = "glimbo_match_changed";
inline constexpr const char* kLobbyChangedChannel = "glimbo_lobby_changed";

class PostgresChangeListener final : public MatchChangeWatch {
 public:
  static constexpr std::chrono::milliseconds kHeartbeat{200};
  // What the listener's connection calls itself, for an operator reading pg_stat_activity.
  static constexpr const char* kApplicationName = "glimbo_change_listener";

  PostgresChangeListener(std::string url, PostgresTimeouts timeouts, std::chrono::milliseconds retryPause,
                         MatchChangeHandlers handlers);
  ~PostgresChangeListener() override;

 private:
  void Run();
  // One connection's life: returns when it is lost or the listener stops.
  void ListenOnce();

  std::string url_;
  PostgresTimeouts timeouts_;
  MatchChangeHandlers handlers_;
  ReconnectBackoff backoff_;
  // The channel of this listener's heartbeats, which no other instance listens on.
  std::string heartbeatChannel_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace glimbo::service
