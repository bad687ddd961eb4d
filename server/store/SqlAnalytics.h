#pragma once
// The analytics in the SQL store: sessions and raw events as received, kept within the
// retention time and the size limit by the trim.
#include <cstdint>
#include <string>
#include <vector>

#include "server/store/SqlTransactions.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlAnalytics {
 public:
  explicit SqlAnalytics(SqlTransactions& sql) : sql_(sql) {}

  // What Store's operations of the same names do.
  void AddAnalyticsSession(const std::string& sessionId, std::int64_t nowMs);
  int AddAnalyticsEvents(const std::vector<AnalyticsEventRow>& events, std::int64_t nowMs);
  std::int64_t TrimAnalytics(std::int64_t receivedBeforeMs, std::int64_t largestBytes);

 private:
  SqlTransactions& sql_;
};

}  // namespace glimbo::service
