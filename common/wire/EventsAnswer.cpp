/*
 * Compiles the JSON conversions of EventsAnswer, with its keys in the listed order.
 */
#include "common/wire/EventsAnswer.h"

#include "common/json/JsonRecord.h"

namespace glimbo::wire {

GLIMBO_JSON_RECORD(EventsAnswer, succeed, received, stored)

}  // namespace glimbo::wire
