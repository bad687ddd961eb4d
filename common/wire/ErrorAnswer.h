#pragma once
// The answer of the game and analytics services to a request they refuse:
// {"succeed":false,"error":code,"description":text}. The code is stable, for clients and
// tests to match on; the description is for a person. Every endpoint answers it, with an
// error status, to a request it cannot serve; the daily challenge answers it without a
// description, and with status 200, while it has no word to give (the game reads that as a
// DailyChallengeData whose succeed is false).
#include <optional>
#include <string>

#include "common/json/JsonRecordDecl.h"

namespace glimbo::wire {

struct ErrorAnswer {
  bool succeed = false;
  std::string error;
  std::optional<std::string> description;
};

GLIMBO_JSON_RECORD_DECLARE(ErrorAnswer)

}  // namespace glimbo::wire
