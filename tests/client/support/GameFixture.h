#pragma once
// A whole game, headless with a fake clock, on a throw-away data folder: the fixture of the
// flow tests. A second game on the same folder is a later start of the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "client/app/GameHost.h"
#include "client/screens/PlayerActions.h"
#include "tests/support/TempFolder.h"

namespace glimbo::testing {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Starts the game (again, when one runs: that one is closed first, as a restart). No frame
  // has run when it returns.
  void StartGame();
  // A first start with English chosen, leaving the main menu open.
  void StartWithLanguage(const std::string& language = "English");
  void Restart() { StartGame(); }
  // From the main menu, opens the level of the `letters` ladder as a player would and returns
  // once the board takes keys, with the how-to-play card of a first level closed.
  void OpenLevel(int letters = 5);
  // The two taps alone, for a test that watches the board being set up; WaitForBoard ends it.
  void TapLevel(int letters = 5);
  void WaitForBoard();
  // From the main menu, opens the daily challenge of `date` with the answer as the service would
  // send it, and returns once the board takes keys.
  void StartDailyChallenge(const std::string& word, int dayNo, const std::string& date = "2024-03-05");

  // The device clock of the next start, when a test needs a particular day.
  std::optional<Clock::WallTime> wallClock;
  // The game service of the next start. By default none answers, so a game under test never
  // reaches a service that happens to run on this machine.
  std::string serviceUrl = kNoService;
  // The next start runs as `glimbo --screenshot` runs the game.
  bool asScreenshot = false;
  static constexpr const char* kNoService = "http://127.0.0.1:1/pemble-app-v2/";

  GameHost& Host() { return *host_; }
  PlayerActions& Player() { return *player_; }
  const std::filesystem::path& Folder() const { return folder_; }
  // The label text of an object by path; fails the test when there is none.
  std::string LabelAt(const std::string& path);
  bool IsShown(const std::string& path);

 private:
  TempFolder temp_;
  // The game makes its data folder itself on the first start.
  const std::filesystem::path folder_ = temp_.Path() / "data";
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<PlayerActions> player_;
};

}  // namespace glimbo::testing
