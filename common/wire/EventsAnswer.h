#pragma once
// The analytics service's answer to "/event.php" and "/events.php": how many events the post
// held and how many of them were new (an event whose "event_id" is kept already is not kept
// again, since the game re-sends its offline queue until a batch succeeds).
#include <cstdint>

#include "common/json/JsonRecordDecl.h"

namespace glimbo::wire {

struct EventsAnswer {
  bool succeed = false;
  std::int64_t received = 0;
  std::int64_t stored = 0;
};

GLIMBO_JSON_RECORD_DECLARE(EventsAnswer)

}  // namespace glimbo::wire
