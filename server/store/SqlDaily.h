#pragma once
// The daily challenge in the SQL store: each day's word per language, and the service-wide
// settings (such as the key that orders the daily words), each fixed by the first instance
// that asks and the same for every instance ever after.
#include <cstdint>
#include <functional>
#include <string>

#include "server/store/SqlTransactions.h"

namespace glimbo::service {

class SqlDaily {
 public:
  explicit SqlDaily(SqlTransactions& sql) : sql_(sql) {}

  // What Store's operations of the same names do.
  std::string DailyWord(const std::string& language, std::int64_t dayNo, const std::function<std::string()>& choose);
  std::string SharedSetting(const std::string& name, const std::string& candidate);

 private:
  SqlTransactions& sql_;
};

}  // namespace glimbo::service
