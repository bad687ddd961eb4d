#pragma once
// The game against a real glimbo-service on loopback, with a scripted opponent on the other
// side of the lobby and the match, driven over plain HTTP. The service plays with the small
// word content of the service tests, so the answer of every match is "crane" and the
// dictionary holds only a few dozen words.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/screens/ScriptedOpponent.h"
#include "tests/client/support/GameFixture.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/TempFolder.h"

namespace glimbo::testing {

class MatchFixture : public GameFixture {
 public:
  static constexpr const char* kNickname = "Nightowl";
  static constexpr const char* kOpponentNickname = "Quickfox";

  ~MatchFixture() override;

  // A service with these settings, then a first start in English on the main menu.
  void StartAgainst(const std::vector<std::string>& serviceArguments = {});
  ServiceProcess& Service() { return *service_; }

  // Game time with every request let finish before each frame; the opponent, once in a match,
  // goes on polling it (unless told to stop) so the service does not take it for gone.
  void Play(double seconds);
  // Frames at about the pace of real time until `done`; false after `realSeconds`.
  bool PlayUntil(const std::function<bool()>& done, double realSeconds = 15);

  // Opens the lobby and, when it asks, gives the nickname; returns once the lobby is joined.
  void EnterLobby();
  // A quick match against the scripted opponent, who searched first; returns on the match
  // screen.
  void StartQuickMatch();
  // The same in a room the player created, which the opponent joins.
  void StartRoomMatch();
  ScriptedOpponent& Opponent();
  // A fresh scripted opponent with its nickname.
  ScriptedOpponent& NewOpponent();
  bool opponentPolls = true;

  // Types the word on the physical keyboard, presses Enter and lets the answer come and the
  // row turn.
  void Guess(const std::string& word);
  void PressEnter();

  std::string ResultSentence();
  // The theme key of the back of an opponent cell, or "" while it shows its front.
  std::string OpponentCell(int row, int column);
  bool IsMatchRunning();
  // Plays on until the match found has opened for guesses (its 3, 2, 1 is over).
  void WaitForTheOpening();

 private:
  void KeepOpponentPolling();

  TempFolder serviceFolder_;
  std::unique_ptr<ServiceProcess> service_;
  std::unique_ptr<ScriptedOpponent> opponent_;
  std::chrono::steady_clock::time_point lastOpponentPoll_{};
};

}  // namespace glimbo::testing
