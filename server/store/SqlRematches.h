#pragma once
// The offers to play a finished room match again, in the SQL store. A poll holds the finished
// match's row for its transaction, so two instances taking both players' offers at once make
// one new match, never two.
#include <cstdint>
#include <functional>
#include <string>

#include "server/store/SqlTransactions.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlRematches {
 public:
  explicit SqlRematches(SqlTransactions& sql) : sql_(sql) {}

  // What Store::Rematch does.
  RematchAnswer Rematch(const std::string& uid, const std::string& gid, const MatchDraft& draft, std::int64_t nowMs,
                        const std::function<bool(RematchSeats&, int player)>& apply);

 private:
  SqlTransactions& sql_;
};

}  // namespace glimbo::service
