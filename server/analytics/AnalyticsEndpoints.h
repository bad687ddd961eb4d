#pragma once
// The analytics service under "/pemble-app/analytics": raw JSON posts of the game's event
// objects. "/session.php" hands out a random session id as the whole answer body;
// "/event.php" takes one event object and "/events.php" an array of them. Events are kept
// with their JSON as sent, keys in the game's order; an event whose "event_id" is stored
// already is not stored again, since the game re-sends its offline queue until a batch
// succeeds. What a body may hold: AnalyticsEvents.h.
#include <string_view>

#include "server/http/EndpointGroup.h"
#include "server/http/RateLimiter.h"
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

class AnalyticsEndpoints final : public EndpointGroup {
 public:
  // `rate` meters the bodies of each client address, in bytes.
  AnalyticsEndpoints(Store& store, AnalyticsRetention retention, RateLimiter& rate, Metrics& metrics, Log& log)
      : store_(store), retention_(retention), rate_(rate), metrics_(metrics), log_(log) {}

  // `path` follows the base path, such as "/events.php".
  bool Has(std::string_view path) const override;
  std::size_t BodyLimit(std::string_view path) const override;
  // Throws RequestError (429) for a client beyond its rate, and for a body that is not the
  // JSON the endpoint takes.
  Reply Handle(std::string_view path, const HttpRequest& request) override;

  // Deletes what the retention no longer covers; run now and then.
  void Trim();

 private:
  Reply Session(std::string_view body);
  Reply Events(std::string_view body, bool batch);

  Store& store_;
  AnalyticsRetention retention_;
  RateLimiter& rate_;
  Metrics& metrics_;
  Log& log_;
};

}  // namespace glimbo::service
