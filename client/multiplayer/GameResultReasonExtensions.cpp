/*
 * Turns the reason a match ended into other forms: the service's text into the enum, and the enum
 * into a sentence for the local player. The two meet at Unknown, which stands for text that was
 * not recognized and later yields an empty sentence and an error line.
 */
#include "client/multiplayer/GameResultReasonExtensions.h"

#include "client/presentation/LocalizationManager.h"
#include "common/wire/MatchEndings.h"
#include "engine/core/Log.h"

namespace glimbo {
namespace {

// Serves the error line only. A value outside the enum passes the switch and is given as its
// number, so 42 becomes "42".
std::string ReasonName(GameResultReason reason) {
  switch (reason) {
    case GameResultReason::OutOfTime:
      return "OutOfTime";
    case GameResultReason::CorrectAnswer:
      return "CorrectAnswer";
    case GameResultReason::OutOfGuess:
      return "OutOfGuess";
    case GameResultReason::Disconnected:
      return "Disconnected";
    case GameResultReason::Unknown:
      return "Unknown";
    case GameResultReason::Left:
      return "Left";
  }
  return std::to_string(static_cast<int>(reason));
}

}  // namespace

GameResultReason GameResultReasonExtensions::ConvertStringToGameResultReason(const std::string& text) {
  namespace ending = wire::ending;
  // The comparison is exact, so a different case or a stray space ends as Unknown. No text maps to
  // Left.
  if (text == ending::kCorrectAnswer) return GameResultReason::CorrectAnswer;
  if (text == ending::kOutOfGuess) return GameResultReason::OutOfGuess;
  if (text == ending::kOutOfTime) return GameResultReason::OutOfTime;
  if (text == ending::kDisconnected) return GameResultReason::Disconnected;
  return GameResultReason::Unknown;
}

std::string GameResultReasonExtensions::ConvertToReadable(GameResultReason resultReason, GameResult result,
                                                          const std::string& opponentNickname) {
  // The result tells whose doing the reason was: for CorrectAnswer the loser reads that the
  // opponent found the word, while for OutOfGuess the loser is the one who ran out.
  const bool lost = result == GameResult::Lose;
  const auto text = [](TranslatedStatement statement) { return LocalizationManager::GetLocalizedText(statement); };
  const auto naming = [&](TranslatedStatement statement) {
    return LocalizationManager::GetLocalizedText(statement, {opponentNickname});
  };
  switch (resultReason) {
    // Time runs out for both, so the result plays no part.
    case GameResultReason::OutOfTime:
      return text(TranslatedStatement::ReasonTimeIsUp);
    case GameResultReason::CorrectAnswer:
      return lost ? naming(TranslatedStatement::ReasonOpponentFoundAnswer)
                  : text(TranslatedStatement::ReasonYouFoundAnswer);
    case GameResultReason::OutOfGuess:
      return lost ? text(TranslatedStatement::ReasonYouAreOutOfGuess)
                  : naming(TranslatedStatement::ReasonOpponentIsOutOfGuess);
    case GameResultReason::Disconnected:
      return lost ? text(TranslatedStatement::ReasonYouAreDisconnected)
                  : naming(TranslatedStatement::ReasonOpponentIsDisconnected);
    case GameResultReason::Left:
      return lost ? text(TranslatedStatement::ReasonYouAreDisconnected) : text(TranslatedStatement::ReasonOpponentLeft);
    case GameResultReason::Unknown:
      break;
  }
  // Reached by Unknown and by values outside the enum; the caller still gets a string it can show.
  Log::Error("Unrecognized gameResultReason: " + ReasonName(resultReason));
  return "";
}

}  // namespace glimbo
