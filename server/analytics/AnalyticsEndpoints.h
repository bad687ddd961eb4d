#pragma once
// The analytics service under "/pemble-app/analytics": raw JSON posts of the game's event
// objects. "/session.php" hands out a random session id as the whole answer body;
// "/event.php" takes one event object and "/events.php" an array of them. Events are kept
// with their JSON as sent, keys in the game's order; an event whose "event_id" is stored
// already is not stored again, since the game re-sends its offline queue until a batch
// succeeds. What a body may hold: AnalyticsEvents.h.
#include <string_view>

#include "server/http/Reply.h"
#include "server/ops/Log.h"
#include "server/ops/Metrics.h"
#include "server/store/Store.h"

namespace glimbo::service {

// How much analytics the store keeps: nothing older than the retention, and the newest
// events only, up to a size of their raw JSON.
struct AnalyticsRetention {
  std::int64_t retentionMs = 90LL * 86'400'000;
  std::int64_t largestBytes = 1024LL * 1024 * 1024;
};

class AnalyticsEndpoints {
 public:
  AnalyticsEndpoints(Store& store, AnalyticsRetention retention, Metrics& metrics, Log& log)
      : store_(store), retention_(retention), metrics_(metrics), log_(log) {}

  // `path` follows the base path, such as "/events.php".
  bool Has(std::string_view path) const;
  // The largest body each endpoint takes.
  static std::size_t BodyLimit(std::string_view path);
  // Throws RequestError for a body that is not the JSON the endpoint takes.
  Reply Handle(std::string_view path, std::string_view body);

  // Deletes what the retention no longer covers; run now and then.
  void Trim();

 private:
  Reply Session(std::string_view body);
  Reply Events(std::string_view body, bool batch);

  Store& store_;
  AnalyticsRetention retention_;
  Metrics& metrics_;
  Log& log_;
};

}  // namespace glimbo::service
