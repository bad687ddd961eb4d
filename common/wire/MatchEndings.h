#pragma once
// Why a match ended: the match state's "result_reason" as the service writes it and the game
// reads it. A leave is kept by the service as kLeft and told to the game as kDisconnected,
// with the match state's "left".
namespace glimbo::wire::ending {

// The winner's guess was the answer.
inline constexpr const char* kCorrectAnswer = "correct_answer";
// The loser used six guesses without it.
inline constexpr const char* kOutOfGuess = "out_of_guess";
// The match time ran out: a draw.
inline constexpr const char* kOutOfTime = "out_of_time";
// The loser fell silent (or left).
inline constexpr const char* kDisconnected = "disconnected";
// The loser left the match; never on the wire.
inline constexpr const char* kLeft = "left";

}  // namespace glimbo::wire::ending
