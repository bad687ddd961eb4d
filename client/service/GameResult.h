#pragma once
// How a game ended, and why a match ended.
namespace glimbo {

enum class GameResult { Win = 0, Draw = 1, Lose = 2 };

// `Left` never travels as a reason text: the service reports a player who left the match as
// "disconnected" and says so in the match state's `left`.
enum class GameResultReason {
  OutOfTime = 0,
  CorrectAnswer = 1,
  OutOfGuess = 2,
  Disconnected = 3,
  Unknown = 4,
  Left = 5,
};

}  // namespace glimbo
