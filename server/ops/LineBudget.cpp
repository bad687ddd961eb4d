/*
 * Runs a token bucket per event name: time adds tokens up to the burst, and a written line costs
 * one. Refusals are counted in the bucket until TakeDropped can pay a token to report them.
 */
#include "server/ops/LineBudget.h"

#include <algorithm>

namespace glimbo::service {

// At a rate of 2 and a burst of 10, a bucket with 1 token holds 7 after three seconds and 10 after
// a minute.
void LineBudget::Refill(Bucket& bucket, std::chrono::steady_clock::time_point now) const {
  const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
  bucket.tokens = std::min(burst_, bucket.tokens + seconds * rate_);
  bucket.filled = now;
}

bool LineBudget::Allow(std::string_view event, std::chrono::steady_clock::time_point now) {
  auto found = buckets_.find(event);
  if (found == buckets_.end()) found = buckets_.emplace(std::string(event), Bucket{burst_, now, 0}).first;
  Bucket& bucket = found->second;
  Refill(bucket, now);
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return true;
  }
  ++bucket.dropped;
  return false;
}

std::vector<LineBudget::Dropped> LineBudget::TakeDropped(std::chrono::steady_clock::time_point now) {
  std::vector<Dropped> dropped;
  for (auto& [event, bucket] : buckets_) {
    if (bucket.dropped == 0) continue;
    Refill(bucket, now);
    if (bucket.tokens < 1) continue;
    // The report takes the place of one held-back line.
    bucket.tokens -= 1;
    dropped.push_back({event, bucket.dropped});
    bucket.dropped = 0;
  }
  return dropped;
}

}  // namespace glimbo::service
