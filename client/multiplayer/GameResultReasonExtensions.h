#pragma once
// The text forms of why a match ended: the service's "result_reason" and the sentence the
// result panel shows for it.
#include <string>

#include "client/service/GameResult.h"

namespace glimbo {

class GameResultReasonExtensions {
 public:
  // "correct_answer", "out_of_guess", "out_of_time", "disconnected", exactly; anything else
  // is Unknown.
  static GameResultReason ConvertStringToGameResultReason(const std::string& text);
  // The explanation in the display language, naming the opponent where the opponent did it;
  // empty (with an error line) for a reason it cannot explain.
  static std::string ConvertToReadable(GameResultReason resultReason, GameResult result,
                                       const std::string& opponentNickname);
};

}  // namespace glimbo
