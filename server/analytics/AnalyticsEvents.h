#pragma once
// The analytics bodies as the service reads them: JSON nested no deeper than the game's
// events go, a batch an array of at most kMostEventsPerBatch event objects. An event's ids
// and name become columns to search by; the event itself is kept as its raw JSON.
#include <string_view>
#include <vector>

#include "server/store/Store.h"

namespace glimbo::service {

inline constexpr std::size_t kMostEventsPerBatch = 5000;

// One event object, or with `batch` an array of them. Throws RequestError: 400 for a body
// that is not such JSON, 413 for a batch of too many events.
std::vector<AnalyticsEventRow> ReadAnalyticsEvents(std::string_view body, bool batch);

// A session request holds any JSON; throws RequestError 400 for a body that is not JSON.
void ReadAnalyticsSession(std::string_view body);

}  // namespace glimbo::service
