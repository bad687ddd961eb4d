/*
 * Compiles the JSON conversions of ErrorAnswer; an absent description writes no key.
 */
#include "common/wire/ErrorAnswer.h"

#include "common/json/JsonRecord.h"

namespace glimbo::wire {

GLIMBO_JSON_RECORD(ErrorAnswer, succeed, error, description)

}  // namespace glimbo::wire
