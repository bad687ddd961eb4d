/*
 * Records the outcome fields first and calls Complete() last, so completion never precedes them.
 */
#include "engine/platform/HttpExchange.h"

#include <utility>

namespace glimbo {

void HttpExchange::Finish(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  Complete();
}

}  // namespace glimbo
