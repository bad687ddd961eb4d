/*
 * No timer refills the buckets: Take works out an address's tokens from the time since its last
 * request, under its shard's lock.
 */
#include "server/http/RateLimiter.h"

#include <algorithm>
#include <functional>

namespace glimbo::service {

// The limit is split over the shards: 100,000 addresses over 16 give 6,250 each.
RateLimiter::RateLimiter(double ratePerSecond, double burst, std::size_t mostAddresses)
    : ratePerMs_(ratePerSecond / 1000.0),
      burst_(burst),
      mostAddressesPerShard_(std::max<std::size_t>(1, mostAddresses / std::tuple_size_v<decltype(shards_)>)) {}

bool RateLimiter::Take(const std::string& address, double cost, std::int64_t nowMs) {
  if (ratePerMs_ <= 0) return true;
  Shard& shard = shards_[std::hash<std::string>{}(address) % shards_.size()];
  std::lock_guard lock(shard.mutex);
  // A known address adds no entry, so only a new one sets off the sweep.
  if (shard.buckets.size() >= mostAddressesPerShard_ && !shard.buckets.count(address)) ForgetFullBuckets(shard, nowMs);
  Bucket& bucket = shard.buckets.try_emplace(address, Bucket{burst_, nowMs}).first->second;
  // A clock that steps back counts as no time passed.
  const auto elapsed = std::max<std::int64_t>(0, nowMs - bucket.updatedMs);
  // At 2 units a second, 1 token left and 1,500 ms passed give 1 + 1,500 * 0.002 = 4.
  bucket.tokens = std::min(burst_, bucket.tokens + static_cast<double>(elapsed) * ratePerMs_);
  bucket.updatedMs = nowMs;
  if (bucket.tokens < cost) return false;
  bucket.tokens -= cost;
  return true;
}

void RateLimiter::ForgetFullBuckets(Shard& shard, std::int64_t nowMs) {
  for (auto it = shard.buckets.begin(); it != shard.buckets.end();) {
    const double refilled = it->second.tokens + static_cast<double>(nowMs - it->second.updatedMs) * ratePerMs_;
    it = refilled >= burst_ ? shard.buckets.erase(it) : std::next(it);
  }
  // Under a flood from more addresses than the table holds, forget them all rather than grow.
  if (shard.buckets.size() >= mostAddressesPerShard_) shard.buckets.clear();
}

}  // namespace glimbo::service
