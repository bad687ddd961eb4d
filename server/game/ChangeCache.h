#pragma once
// Values this instance read from the store lately, by key, so that a request whose answer
// depends on nothing else is answered without the store. Every committed change of a key
// empties its entry: a change made here at once, one made by another instance when the store
// tells of it (a store whose every writer is this process tells nothing). While such news
// may be missed (not yet listening, or the listener lost its connection) nothing is served,
// nor while it may be late: when the store has not told for `largestLagMs` that it has told
// everything up to then (a listener whose connection has fallen silent), since an answer could
// then be older than that.
//
// An entry also lives at most `lifeMs`: between half and all of it, so that values read
// together, as after a restart, are not all read again at one moment. An entry is shared,
// never copied: the connection threads answer from it as it is.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace glimbo::service {

template <typename Value>
class ChangeCache {
 public:
  ChangeCache(std::int64_t lifeMs, std::int64_t largestLagMs) : lifeMs_(lifeMs), largestLagMs_(largestLagMs) {}

  // Take a mark before reading `key` from the store and give it to Put: a change heard
  // meanwhile makes the read too old to keep.
  std::uint64_t Mark(const std::string& key) const {
    const Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.mutex);
    return shard.changes;
  }
  // The value as read at most `lifeMs` before `nowMs`, unless it changed since or the news of
  // changes is more than `largestLagMs` old at `nowMs`; null otherwise.
  std::shared_ptr<const Value> Find(const std::string& key, std::int64_t nowMs) const {
    if (nowMs - caughtUpMs_.load() > largestLagMs_) return nullptr;
    const Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.mutex);
    const auto found = shard.entries.find(key);
    if (found == shard.entries.end() || nowMs >= found->second.expiresMs) return nullptr;
    return found->second.kept;
  }
  // Keeps `kept` as read from the store at `readMs`, after `mark` was taken.
  void Put(const std::string& key, std::shared_ptr<const Value> kept, std::uint64_t mark, std::int64_t readMs) {
    Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.mutex);
    if (!listening_.load() || shard.changes != mark) return;
    Entry& entry = shard.entries[key];
    // Two threads may read one key at once; the later read wins.
    if (readMs < entry.readMs) return;
    const auto spread = static_cast<std::int64_t>(std::hash<std::string>{}(key) / kShards) % (lifeMs_ / 2 + 1);
    entry.kept = std::move(kept);
    entry.readMs = readMs;
    entry.expiresMs = readMs + lifeMs_ - spread;
  }
  // A committed change of `key`; the empty key: of any.
  void Changed(const std::string& key) {
    if (key.empty()) {
      ForgetAll();
      return;
    }
    Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.mutex);
    ++shard.changes;
    shard.entries.erase(key);
  }
  // Whether every change is heard. Either way what is kept is forgotten: it may have changed
  // while nobody listened.
  void SetListening(bool listening) {
    listening_ = listening;
    ForgetAll();
  }
  // Every change committed before `ms` has been told through Changed.
  void CaughtUp(std::int64_t ms) { caughtUpMs_ = ms; }
  // Forgets the entries that have lived their time, so values nobody asks for do not pile up.
  void DropExpired(std::int64_t nowMs) {
    for (Shard& shard : shards_) {
      std::lock_guard lock(shard.mutex);
      std::erase_if(shard.entries, [&](const auto& item) { return nowMs >= item.second.expiresMs; });
    }
  }

 private:
  struct Entry {
    std::shared_ptr<const Value> kept;
    std::int64_t readMs = 0;
    std::int64_t expiresMs = 0;
  };
  // Requests for many keys run at once on several threads: each shard has its own lock, and
  // counts the changes heard of its keys.
  struct Shard {
    mutable std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t changes = 0;
  };
  static constexpr std::size_t kShards = 16;

  Shard& ShardOf(const std::string& key) const { return shards_[std::hash<std::string>{}(key) % kShards]; }
  void ForgetAll() {
    for (Shard& shard : shards_) {
      std::lock_guard lock(shard.mutex);
      ++shard.changes;
      shard.entries.clear();
    }
  }

  std::int64_t lifeMs_;
  std::int64_t largestLagMs_;
  std::atomic<bool> listening_{false};
  std::atomic<std::int64_t> caughtUpMs_{0};
  mutable std::array<Shard, kShards> shards_;
};

// Whatever becomes of a transaction that may change `key`, even one that failed after it may
// have committed, the cache forgets the key when it is over: the next request reads it again.
template <typename Value>
class ForgetWhenDone {
 public:
  ForgetWhenDone(ChangeCache<Value>& cache, const std::string& key) : cache_(cache), key_(key) {}
  ForgetWhenDone(const ForgetWhenDone&) = delete;
  ForgetWhenDone& operator=(const ForgetWhenDone&) = delete;
  ~ForgetWhenDone() {
    if (!key_.empty()) cache_.Changed(key_);
  }

 private:
  ChangeCache<Value>& cache_;
  const std::string& key_;  // may be set while the transaction runs
};

}  // namespace glimbo::service
