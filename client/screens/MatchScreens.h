#pragma once
// The screenshot screens of online play, played from the main menu against the game service
// the game is pointed at (start it first: tools/run, or glimbo-service on its own). Where a
// match is shown, a scripted opponent plays the other side over plain HTTP. The guesses of both
// sides are daily words that are no match answer, so neither side wins by chance.
// Each throws std::runtime_error when it cannot get there.
#include <string>

namespace glimbo {

class PlayerActions;

class MatchScreens {
 public:
  // The first visit of the lobby: the nickname box, a nickname typed.
  static void ShowNicknameBox(PlayerActions& player);
  static void ShowLobby(PlayerActions& player);
  static void ShowQuickMatchSearch(PlayerActions& player);
  static void ShowCreatedRoom(PlayerActions& player);
  static void ShowRoomSearch(PlayerActions& player);
  // The room search given up: no room of the code was found in its time.
  static void ShowRoomNotFound(PlayerActions& player);
  // The nickname box with the service's refusal of a bot's nickname in it, asked for past the
  // game's own check, as a game with an older rule would.
  static void ShowNicknameRefused(PlayerActions& player);
  // The message of a refusal this game does not know: the service's answer to a server check
  // of a language it does not play.
  static void ShowUnknownRefusal(PlayerActions& player);
  // The avatar editor after a few steps of its arrows.
  static void ShowAvatarEditor(PlayerActions& player);
  // The online statistics after three matches of the player against two scripted opponents.
  static void ShowMyStats(PlayerActions& player);
  // A match just found: its language and its 3, 2, 1 before the first guess.
  static void ShowMatchOpening(PlayerActions& player);
  // A running match after a few guesses of each side, the count-down running.
  static void ShowMatch(PlayerActions& player);
  // The back arrow of a running match: the question whether to leave and lose it.
  static void ShowLeaveQuestion(PlayerActions& player);
  // The opponent leaves a running match.
  static void ShowOpponentLeft(PlayerActions& player);
  // The opponent runs out of guesses.
  static void ShowMatchWon(PlayerActions& player);
  // The result of a room match the opponent offers to play again: "Play again" and the line
  // that says so.
  static void ShowRematchOffer(PlayerActions& player);
  // The player runs out of guesses.
  static void ShowMatchLost(PlayerActions& player);
  // Nobody finds the word before the service's match time is up: this waits that long in real
  // time (start the service with a short --match-seconds for pictures, yet one that leaves
  // the guesses of both sides time to go in after the opening, also on a slow machine).
  static void ShowMatchDraw(PlayerActions& player);
};

}  // namespace glimbo
