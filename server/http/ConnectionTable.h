#pragma once
// Every open connection of the service, over all its connection threads, and the rules that
// keep one client, or a crowd of silent ones, from taking the connections players need:
//   - One client address holds at most `perAddress` connections; more are refused as they are
//     accepted. A trusted proxy's connections are not limited, since each carries many players.
//   - From seven eighths of `total` on, until fewer than three quarters are open, the service
//     is crowded: the keep-alive connections that have waited longest for their next request
//     are closed first (a trusted proxy's pool, which carries many players, stays), and a request (or a TLS handshake)
//     that has not arrived in full within `nearLimitRequestTime` is answered 408. Otherwise a request has
//     `requestTime`, and a keep-alive connection may wait that long.
//   - While the service stops, every answer closes its connection, and a kept-alive
//     connection waiting with nothing of a request received is closed once it has waited
//     `stopIdleTime`, longer than the balancer keeps an idle upstream connection: the balancer
//     lets its pooled connections go first, or uses them and gets an answer that says the
//     connection closes, never a close under a request it may not send again. A connection
//     accepted that has sent nothing within kStopGrace is no balancer's and closes then.
// RESTinio calls inspect() for each accepted connection (the ip_blocker_t of ServerTraits) and
// state_changed() when one closes (its connection_state_listener_t). Each connection calls
// Opened, Waiting, Busy and Check from its own thread (ServerTraits.cpp); they take the lock
// of one of a few shards, so connection threads seldom wait for each other.
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include <restinio/all.hpp>

#include "server/ops/Metrics.h"

namespace glimbo::service {

class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kStopGrace = std::chrono::seconds(1);

  struct Limits {
    int total = 1024;
    int perAddress = 128;
    Clock::duration requestTime = std::chrono::seconds(60);
    Clock::duration nearLimitRequestTime = std::chrono::seconds(5);
    Clock::duration stopIdleTime = std::chrono::seconds(5);
    // Trusted proxies: no limit per address.
    std::vector<restinio::asio_ns::ip::address> unlimited;
  };

  // What a connection that waits for a request does at its check.
  enum class Verdict {
    Wait,
    Close,     // quietly: an idle keep-alive connection, or a TLS handshake that never ended
    TimedOut,  // answer 408 and close
  };

  ConnectionTable(Limits limits, Metrics& metrics);

  // RESTinio's hooks.
  restinio::ip_blocker::inspection_result_t inspect(const restinio::ip_blocker::incoming_info_t& info) noexcept;
  void state_changed(const restinio::connection_state::notice_t& notice) noexcept;

  // A connection was accepted (before its TLS handshake).
  void Opened(const restinio::endpoint_t& peer, restinio::connection_id_t id,
              std::weak_ptr<restinio::tcp_connection_ctx_base_t> connection);
  // It waits for a request: its first, or the next one after an answer.
  void Waiting(const restinio::endpoint_t& peer);
  // It is reading a request, handling it or writing the answer.
  void Busy(const restinio::endpoint_t& peer);
  // Its periodic check while it waits; `requestBegun` when part of a request has come.
  Verdict Check(const restinio::endpoint_t& peer, bool requestBegun);

  void StartStopping() { stopping_ = true; }
  bool Stopping() const { return stopping_; }
  int Open() const { return open_; }
  bool Crowded() const { return crowded_; }

 private:
  enum class Stage { Opening, Fresh, Idle, Busy };
  using AddressBytes = std::array<unsigned char, 16>;
  struct PeerKey {
    AddressBytes address;
    unsigned short port;
    bool operator==(const PeerKey&) const = default;
  };
  struct PeerHash {
    std::size_t operator()(const PeerKey& key) const;
  };
  struct AddressHash {
    std::size_t operator()(const AddressBytes& address) const;
  };
  struct Entry {
    restinio::connection_id_t id;
    std::weak_ptr<restinio::tcp_connection_ctx_base_t> connection;
    Stage stage = Stage::Opening;
    Clock::time_point since;  // of the wait: accepted, or last became idle
    bool evict = false;
    bool proxy = false;  // a trusted proxy's
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<PeerKey, Entry, PeerHash> entries;
    std::unordered_map<AddressBytes, int, AddressHash> perAddress;
  };

  static AddressBytes BytesOf(const restinio::asio_ns::ip::address& address);
  static PeerKey KeyOf(const restinio::endpoint_t& peer);
  Shard& ShardOf(const AddressBytes& address);
  void CloseLongestIdle(Clock::time_point now);

  Limits limits_;
  int highWater_;
  int lowWater_;
  Metrics& metrics_;
  std::set<AddressBytes> unlimited_;
  std::array<Shard, 16> shards_;
  std::atomic<int> open_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<bool> crowded_{false};
  std::atomic<Clock::rep> lastEvictionPass_{0};
};

}  // namespace glimbo::service
