/*
 * Builds the event object for a numeric code, reading the JSON text only for the codes whose
 * events have fields.
 */
#include "client/service/GameSyncEventDetails.h"

#include "client/service/WordSubmitEventDetails.h"
#include "common/json/JsonRecord.h"

namespace glimbo {

GLIMBO_JSON_RECORD(GameSyncEventDetailsStartGame, ids, nicknames)
GLIMBO_JSON_RECORD(GameSyncEventDetailsWin, reason, winnerId, answer)

namespace {
// Reads the concrete type, then hands it back as the base; the base's virtual destructor lets the
// caller's unique_ptr delete it properly.
template <typename Event>
std::unique_ptr<GameSyncEventDetails> Parsed(std::string_view event_raw) {
  return std::make_unique<Event>(FromJsonText<Event>(event_raw));
}
}  // namespace

std::unique_ptr<GameSyncEventDetails> GameSyncEventDetails::ConvertToGameSyncEvent(std::string_view event_raw,
                                                                                   int event_code) {
  switch (event_code) {
    case 0:
      // The text is not looked at here, so even an empty one gives a tick.
      return std::make_unique<GameSyncTickEventDetails>();
    case 100:
      return Parsed<GameSyncEventDetailsStartGame>(event_raw);
    case 200:
      return Parsed<WordSubmitEventDetails>(event_raw);
    case 201:
      return std::make_unique<WordSubmitNotFoundEventDetails>();
    case 300:
      return Parsed<GameSyncEventDetailsWin>(event_raw);
    default:
      // Callers must test for null before using the event.
      return nullptr;
  }
}

}  // namespace glimbo
