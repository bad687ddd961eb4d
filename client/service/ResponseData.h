#pragma once
// The game service's answers, each read from its JSON object by field name. A key a record
// does not have is ignored; a missing key leaves the field as it starts (false, 0, empty).
#include <string>

#include "engine/platform/JsonRecord.h"

namespace glimbo {

struct ResponseData {
  struct DailyChallengeData {
    struct ChallengeData {
      std::string word;
      int activate_ts = 0;
      int current_ts = 0;
      int next_word_ts = 0;
      int day_no = 0;
      std::string dt;

      // The date of the challenge: the piece of dt before the first space.
      std::string GetDateTimeYMD() const { return dt.substr(0, dt.find(' ')); }
    };

    bool succeed = false;
    std::string error;
    ChallengeData data;
  };
};

GLIMBO_JSON_RECORD(ResponseData::DailyChallengeData::ChallengeData, word, activate_ts, current_ts, next_word_ts,
                   day_no, dt)
GLIMBO_JSON_RECORD(ResponseData::DailyChallengeData, succeed, error, data)

}  // namespace glimbo
