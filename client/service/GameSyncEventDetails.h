#pragma once
// The events of a match as the service's event stream names them: a tick (0), the start of the
// game (100), a submitted word (200), a word not in the dictionary (201) and the end (300).
// The match itself polls the match state instead; these records are the protocol's vocabulary.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/json/JsonRecordDecl.h"

namespace glimbo {

class GameSyncEventDetails {
 public:
  virtual ~GameSyncEventDetails() = default;

  // The event of the code, read from event_raw where it carries fields; none for an unknown
  // code. Malformed event_raw throws the JSON reader's error.
  static std::unique_ptr<GameSyncEventDetails> ConvertToGameSyncEvent(std::string_view event_raw, int event_code);
};

class GameSyncTickEventDetails : public GameSyncEventDetails {};

class GameSyncEventDetailsStartGame : public GameSyncEventDetails {
 public:
  std::vector<std::string> ids;        // the players' identifiers
  std::vector<std::string> nicknames;  // in the same order
};

class WordSubmitNotFoundEventDetails : public GameSyncEventDetails {};

class GameSyncEventDetailsWin : public GameSyncEventDetails {
 public:
  std::string reason;
  std::string winnerId;
  std::string answer;
};

GLIMBO_JSON_RECORD_DECLARE(GameSyncEventDetailsStartGame)
GLIMBO_JSON_RECORD_DECLARE(GameSyncEventDetailsWin)

}  // namespace glimbo
