#pragma once
// How a game ended, and why a match ended.
namespace glimbo {

enum class GameResult { Win = 0, Draw = 1, Lose = 2 };

enum class GameResultReason { OutOfTime = 0, CorrectAnswer = 1, OutOfGuess = 2, Disconnected = 3, Unknown = 4 };

}  // namespace glimbo
