/*
 * Keeps matches in shards, each with its own mutex, entries and change counter. A reader takes
 * Mark before reading the store and hands it to Put, which keeps nothing if the shard changed
 * meanwhile.
 */
#include "server/game/MatchCache.h"

namespace glimbo::service {

MatchCache::Shard& MatchCache::ShardOf(const std::string& gid) const {
  return shards_[std::hash<std::string>{}(gid) % kShards];
}

std::uint64_t MatchCache::Mark(const std::string& gid) const {
  const Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  return shard.changes;
}

std::shared_ptr<const KeptMatch> MatchCache::Find(const std::string& gid, std::int64_t nowMs) const {
  if (nowMs - caughtUpMs_.load() > largestLagMs_) return nullptr;
  const Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  const auto found = shard.entries.find(gid);
  if (found == shard.entries.end() || nowMs >= found->second.expiresMs) return nullptr;
  return found->second.kept;
}

void MatchCache::Put(std::shared_ptr<const KeptMatch> kept, std::uint64_t mark, std::int64_t readMs) {
  const std::string& gid = kept->match.gid;
  Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  if (!listening_.load() || shard.changes != mark) return;
  Entry& entry = shard.entries[gid];
  // Two threads may read one match at once; the later read wins.
  if (readMs < entry.readMs) return;
  // Spreads expiry by gid, so matches read together are not all read again together: with lifeMs_
  // at 4000, up to 2000 ms is taken off.
  const auto spread = static_cast<std::int64_t>(std::hash<std::string>{}(gid) / kShards) % (lifeMs_ / 2 + 1);
  entry.kept = std::move(kept);
  entry.readMs = readMs;
  entry.expiresMs = readMs + lifeMs_ - spread;
}

void MatchCache::Changed(const std::string& gid) {
  if (gid.empty()) {
    ForgetAll();
    return;
  }
  Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  // Counted even if no entry is held, so that a read already under way is refused by Put.
  ++shard.changes;
  shard.entries.erase(gid);
}

void MatchCache::SetListening(bool listening) {
  // Set before the clearing: once it is off, a Put reaching a shard already cleared adds nothing.
  listening_ = listening;
  ForgetAll();
}

void MatchCache::ForgetAll() {
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    ++shard.changes;
    shard.entries.clear();
  }
}

void MatchCache::DropExpired(std::int64_t nowMs) {
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    // Find refuses expired entries anyway; this frees their memory.
    std::erase_if(shard.entries, [&](const auto& item) { return nowMs >= item.second.expiresMs; });
  }
}

}  // namespace glimbo::service
