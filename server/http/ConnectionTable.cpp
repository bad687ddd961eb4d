/*
 * Keeps one entry per peer address and port, in shards that each have their own lock, and decides
 * from it which connections to refuse, time out or close. Opened adds the entry, Waiting and Busy
 * move it between stages, Check turns its stage and waiting time into a verdict, and state_changed
 * removes it. The open count and the crowded and stopping flags are atomics shared across the
 * shards. Shedding takes two steps: CloseLongestIdle only marks idle entries, and a marked
 * connection closes when its own Check says so.
 */
#include "server/http/ConnectionTable.h"

#include <algorithm>

namespace glimbo::service {
namespace {

// Passes that look for the longest-idle connections are this far apart at least: a burst of
// connections past the mark needs one, not one per connection.
constexpr auto kEvictionPassGap = std::chrono::milliseconds(100);

std::size_t HashBytes(const unsigned char* bytes, std::size_t size, std::size_t seed) {
  for (std::size_t i = 0; i < size; ++i) seed = (seed ^ bytes[i]) * 1099511628211ull;
  return seed;
}

}  // namespace

// Mixing in the port spreads the connections of one address over the map's buckets; the shard is
// chosen without it.
std::size_t ConnectionTable::PeerHash::operator()(const PeerKey& key) const {
  return HashBytes(key.address.data(), key.address.size(), 14695981039346656037ull) ^ (key.port * 2654435761u);
}

std::size_t ConnectionTable::AddressHash::operator()(const AddressBytes& address) const {
  return HashBytes(address.data(), address.size(), 14695981039346656037ull);
}

// With a total of 1024 the marks are 896 and 768. They read limits_, so it has to stay declared
// before them.
ConnectionTable::ConnectionTable(Limits limits, Metrics& metrics)
    : limits_(std::move(limits)),
      highWater_(std::max(1, limits_.total - limits_.total / 8)),
      lowWater_(std::max(0, limits_.total - limits_.total / 4)),
      metrics_(metrics) {
  for (const auto& address : limits_.unlimited) unlimited_.insert(BytesOf(address));
}

ConnectionTable::AddressBytes ConnectionTable::BytesOf(const restinio::asio_ns::ip::address& address) {
  namespace ip = restinio::asio_ns::ip;
  return address.is_v4() ? ip::make_address_v6(ip::v4_mapped, address.to_v4()).to_bytes() : address.to_v6().to_bytes();
}

ConnectionTable::PeerKey ConnectionTable::KeyOf(const restinio::endpoint_t& peer) {
  return {BytesOf(peer.address()), peer.port()};
}

// Chosen by address alone, so that an address's count and all its entries sit under the same lock.
ConnectionTable::Shard& ConnectionTable::ShardOf(const AddressBytes& address) {
  return shards_[AddressHash{}(address) % shards_.size()];
}

// Reads the count without raising it, which Opened does. unlimited_ needs no lock, as it is filled
// in the constructor and not changed afterwards.
restinio::ip_blocker::inspection_result_t ConnectionTable::inspect(
    const restinio::ip_blocker::incoming_info_t& info) noexcept {
  const AddressBytes address = BytesOf(info.remote_endpoint().address());
  if (unlimited_.count(address)) return restinio::ip_blocker::allow();
  Shard& shard = ShardOf(address);
  {
    std::lock_guard lock(shard.mutex);
    const auto found = shard.perAddress.find(address);
    if (found == shard.perAddress.end() || found->second < limits_.perAddress) return restinio::ip_blocker::allow();
  }
  metrics_.RecordConnectionRefused();
  return restinio::ip_blocker::deny();
}

void ConnectionTable::state_changed(const restinio::connection_state::notice_t& notice) noexcept {
  if (!restinio::holds_alternative<restinio::connection_state::closed_t>(notice.cause())) return;
  const PeerKey key = KeyOf(notice.remote_endpoint());
  Shard& shard = ShardOf(key.address);
  std::lock_guard lock(shard.mutex);
  const auto found = shard.entries.find(key);
  // A connection may report its close twice; the entry of a later one from the same port stays.
  if (found == shard.entries.end() || found->second.id != notice.connection_id()) return;
  shard.entries.erase(found);
  // A count that reaches zero is erased, so the map holds only addresses with open connections.
  if (const auto count = shard.perAddress.find(key.address); count != shard.perAddress.end() && --count->second <= 0) {
    shard.perAddress.erase(count);
  }
  // Between the two marks the flag keeps its value: with a total of 1024 it is set at 896 open and
  // cleared at 767, so it does not flicker around one number.
  if (--open_ < lowWater_) crowded_ = false;
  metrics_.RecordConnectionClosed();
}

void ConnectionTable::Opened(const restinio::endpoint_t& peer, restinio::connection_id_t id,
                             std::weak_ptr<restinio::tcp_connection_ctx_base_t> connection) {
  const PeerKey key = KeyOf(peer);
  const auto now = Clock::now();
  {
    Shard& shard = ShardOf(key.address);
    std::lock_guard lock(shard.mutex);
    // An entry of the same peer is one whose close has not been heard yet: the new one takes its place.
    const auto [entry, added] = shard.entries.try_emplace(key);
    entry->second = Entry{id, std::move(connection), Stage::Opening, now, false, unlimited_.count(key.address) > 0};
    // A replaced entry leaves the counts alone: the old connection's close will no longer match
    // the id and so will not lower them.
    if (added) {
      ++shard.perAddress[key.address];
      if (++open_ >= highWater_) crowded_ = true;
      metrics_.RecordConnectionOpened();
    }
  }
  // Runs after the shard's lock is released, because the pass locks every shard in turn and
  // std::mutex cannot be taken twice by one thread.
  if (crowded_) CloseLongestIdle(now);
}

void ConnectionTable::Waiting(const restinio::endpoint_t& peer) {
  const PeerKey key = KeyOf(peer);
  Shard& shard = ShardOf(key.address);
  std::lock_guard lock(shard.mutex);
  const auto found = shard.entries.find(key);
  if (found == shard.entries.end()) return;
  Entry& entry = found->second;
  // The first wait counts from the accept; every later one from the answer before it.
  if (entry.stage == Stage::Opening) {
    entry.stage = Stage::Fresh;
  } else {
    entry.stage = Stage::Idle;
    entry.since = Clock::now();
  }
  // A mark from an earlier wait must not close a connection that has been used since.
  entry.evict = false;
}

void ConnectionTable::Busy(const restinio::endpoint_t& peer) {
  const PeerKey key = KeyOf(peer);
  Shard& shard = ShardOf(key.address);
  std::lock_guard lock(shard.mutex);
  const auto found = shard.entries.find(key);
  // Only Waiting moves a connection out of Opening, so a call before the first wait changes
  // nothing.
  if (found == shard.entries.end() || found->second.stage == Stage::Opening) return;
  found->second.stage = Stage::Busy;
  found->second.evict = false;
}

// The order of the branches matters: a begun request is judged before the stopping and eviction
// rules, so neither of those closes a connection whose request is arriving. `since` does not move
// as bytes come in, so a request that trickles gains no time.
ConnectionTable::Verdict ConnectionTable::Check(const restinio::endpoint_t& peer, bool requestBegun) {
  const PeerKey key = KeyOf(peer);
  const auto now = Clock::now();
  const bool crowded = crowded_;
  const Clock::duration limit = crowded ? limits_.nearLimitRequestTime : limits_.requestTime;
  Verdict verdict = Verdict::Wait;
  bool evicted = false;
  {
    Shard& shard = ShardOf(key.address);
    std::lock_guard lock(shard.mutex);
    const auto found = shard.entries.find(key);
    if (found == shard.entries.end()) return Verdict::Wait;
    Entry& entry = found->second;
    const Clock::duration waited = now - entry.since;
    if (entry.stage == Stage::Opening) {
      verdict = waited >= limit || (stopping_ && waited >= kStopGrace) ? Verdict::Close : Verdict::Wait;
    } else if (requestBegun) {
      entry.evict = false;
      verdict = waited >= limit ? Verdict::TimedOut : Verdict::Wait;
    } else if (stopping_) {
      verdict = waited >= limits_.stopIdleTime ? Verdict::Close : Verdict::Wait;
    } else if (entry.stage == Stage::Idle && entry.evict) {
      verdict = Verdict::Close;
      evicted = true;
    } else if (waited >= limit) {
      // A keep-alive connection may go quietly; a client that opened one and never spoke is told.
      verdict = entry.stage == Stage::Idle ? Verdict::Close : Verdict::TimedOut;
    }
  }
  // The verdict is settled by now, so the metrics are recorded without holding the shard's lock.
  if (evicted) metrics_.RecordConnectionCut("idle_near_limit");
  if (verdict == Verdict::TimedOut) metrics_.RecordConnectionCut("request_timeout");
  // Checks start passes too, so shedding goes on while the service is crowded even if no new
  // connection arrives.
  if (crowded) CloseLongestIdle(now);
  return verdict;
}

void ConnectionTable::CloseLongestIdle(Clock::time_point now) {
  Clock::rep last = lastEvictionPass_.load();
  // The exchange lets one thread through per gap: of several that read the same `last`, the first
  // to store its time wins and the others return.
  if (now.time_since_epoch().count() - last < Clock::duration(kEvictionPassGap).count() ||
      !lastEvictionPass_.compare_exchange_strong(last, now.time_since_epoch().count())) {
    return;
  }
  // Aims for the low mark: with 900 open and a mark of 768, up to 132 connections are chosen.
  const int excess = open_ - lowWater_;
  if (excess <= 0) return;
  struct Candidate {
    Clock::time_point since;
    PeerKey key;
  };
  std::vector<Candidate> candidates;
  // Holds one shard's lock at a time, so the candidates are a snapshot that may be out of date by
  // the time they are marked.
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    for (const auto& [key, entry] : shard.entries) {
      if (entry.stage == Stage::Idle && !entry.evict && !entry.proxy) candidates.push_back({entry.since, key});
    }
  }
  const auto chosen = std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(excess));
  // Only the first `chosen` places need sorting, oldest wait first.
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(chosen), candidates.end(),
                    [](const Candidate& a, const Candidate& b) { return a.since < b.since; });
  // Handles are collected here so that check_timeout is called with no shard locked; Check takes
  // that lock itself.
  std::vector<restinio::tcp_connection_ctx_handle_t> toCheck;
  for (std::size_t i = 0; i < chosen; ++i) {
    Shard& shard = ShardOf(candidates[i].key.address);
    std::lock_guard lock(shard.mutex);
    const auto found = shard.entries.find(candidates[i].key);
    // Looked up again, since the connection may have closed or become busy after the snapshot.
    if (found == shard.entries.end() || found->second.stage != Stage::Idle) continue;
    if (auto connection = found->second.connection.lock()) {
      found->second.evict = true;
      toCheck.push_back(std::move(connection));
    }
  }
  // Each checks on its own thread whether it still waits, and closes then.
  for (auto& connection : toCheck) connection->check_timeout(connection);
}

}  // namespace glimbo::service
