/*
 * Sets the game under test and a scripted opponent against each other through a service process
 * started for the test. StartAgainst comes first, since NewOpponent and the lobby helpers need the
 * service it starts. The two match starters join the lobby, pair both sides, compare their match
 * ids and wait for the opening. Game time moves by stepped frames while the service runs in real
 * time, so Play settles requests and keeps the opponent polling between frames.
 */
#include "tests/client/multiplayer/MatchFixture.h"

#include <thread>

#include "client/game/GameContainerManager.h"
#include "client/game/WinPanelManager.h"
#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/multiplayer/OpponentBoardManager.h"
#include "client/multiplayer/OpponentLetterBox.h"
#include "client/multiplayer/OpponentWordManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/words/StringExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/client/support/NetworkFrames.h"

namespace glimbo::testing {
namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr auto kOpponentPollEvery = std::chrono::milliseconds(300);
}  // namespace

// The opponent goes while its service still exists; the service and then its folder follow in
// reverse order of declaration.
MatchFixture::~MatchFixture() { opponent_.reset(); }

void MatchFixture::StartAgainst(const std::vector<std::string>& serviceArguments) {
  std::vector<std::string> arguments = {"--data-dir", serviceFolder_.Path().string(), "--content-dir",
                                        GLIMBO_SERVICE_FIXTURES, "--log-level", "warning",
                                        // The opponent of every match here is the test's own.
                                        "--bot-wait-seconds", "0"};
  arguments.insert(arguments.end(), serviceArguments.begin(), serviceArguments.end());
  service_ = std::make_unique<ServiceProcess>(
      ServiceProcess::Options{.arguments = arguments, .logFile = serviceFolder_.Path() / "service.log"});
  serviceUrl = service_->GameUrl();
  StartWithLanguage("English");
  // Keeps the rules panel from opening over the tests; a test that wants it sets the preference
  // back to 0 afterwards.
  PrefsManager::MakeHelpPopUpShown();
  Play(0.1);
}

void MatchFixture::KeepOpponentPolling() {
  if (!opponent_ || !opponent_->Gid() || !opponentPolls) return;
  const auto now = std::chrono::steady_clock::now();
  // Measured on the real clock, because Play can step many frames within a few milliseconds and
  // would otherwise poll for each of them.
  if (now - lastOpponentPoll_ < kOpponentPollEvery) return;
  opponent_->Sync();
  lastOpponentPoll_ = now;
}

void MatchFixture::Play(double seconds) {
  Engine& engine = Host().GetEngine();
  // The small margin absorbs rounding in the summed t: Play(0.1) is six frames, and a sum a hair
  // below 0.1 must not add a seventh.
  for (double t = 0; t < seconds - 1e-9; t += kFrame) {
    SettleNetwork(engine);
    KeepOpponentPolling();
    engine.Step(kFrame);
  }
  // Requests sent by the last frame are settled too before the caller looks at the outcome.
  SettleNetwork(engine);
}

bool MatchFixture::PlayUntil(const std::function<bool()>& done, double realSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Gives the service real time to move on: each pass adds 1/60 s of game time for at least 10
    // ms of real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Play(kFrame);
  }
  return true;
}

void MatchFixture::EnterLobby() {
  ASSERT_TRUE(Player().Tap("MainMenu/MultiplayerButton"));
  auto& lobby = *MultiplayerLobbyManager::Instance;
  // The lobby either joins at once or first asks for a nickname, so wait for whichever comes.
  ASSERT_TRUE(PlayUntil([&] { return lobby.isJoinedToLobby || IsShown("Lobby/NicknameBox"); }));
  if (!lobby.isJoinedToLobby) {
    ASSERT_TRUE(Player().Tap("Lobby/NicknameBox/Card/NicknameInput"));
    Player().Type(kNickname);
    ASSERT_TRUE(Player().Tap("Lobby/NicknameBox/Card/OkButton"));
    ASSERT_TRUE(PlayUntil([&] { return lobby.isJoinedToLobby; }));
  }
}

ScriptedOpponent& MatchFixture::NewOpponent() {
  opponent_ = std::make_unique<ScriptedOpponent>(service_->GameUrl(), "English");
  opponent_->SetNickname(kOpponentNickname);
  return *opponent_;
}

ScriptedOpponent& MatchFixture::Opponent() { return *opponent_; }

void MatchFixture::StartQuickMatch() {
  EnterLobby();
  if (!opponent_) NewOpponent();
  // The first search finds nobody and leaves the opponent waiting; the player's search then makes
  // the match, and the second search tells the opponent its id.
  ASSERT_FALSE(opponent_->Search(std::nullopt, true));
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  ASSERT_TRUE(PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }));
  ASSERT_TRUE(opponent_->Search(std::nullopt, true));
  ASSERT_EQ(opponent_->Gid(), MultiplayerModeManager::gid);
  WaitForTheOpening();
}

void MatchFixture::StartRoomMatch() {
  EnterLobby();
  if (!opponent_) NewOpponent();
  ASSERT_TRUE(Player().Tap("Lobby/CreateRoomButton"));
  const std::string room = CreateRoomPanelManager::Instance->roomCode;
  Play(1.1);  // the room is open once the lobby has polled with its code
  // Here the player already waits in the room, so a single search is enough and the player learns
  // of the match afterwards.
  ASSERT_TRUE(opponent_->Search(room, false));
  ASSERT_TRUE(PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }));
  ASSERT_EQ(opponent_->Gid(), MultiplayerModeManager::gid);
  WaitForTheOpening();
}

void MatchFixture::PressEnter() {
  // One bare frame without Play, so a request sent by Enter can still be open on return.
  Host().GetEngine().GetInput().QueueKey(Key::Enter);
  Host().GetEngine().Step(kFrame);
}

void MatchFixture::Guess(const std::string& word) {
  Player().Type(StringExtensions::ToUpperLocalized(word));
  PressEnter();
  Play(1.0);
}

std::string MatchFixture::ResultSentence() { return LabelAt("ResultPanel/Card/CompleteText"); }

std::string MatchFixture::OpponentCell(int row, int column) {
  OpponentLetterBox& box =
      *GameContainerManager::Instance->opponentBoardManager->opponentWordManagers.at(row)->opponentLetterBoxes.at(
          column);
  if (!box.backImage->Object().IsShown()) return "";
  return box.backThemeImageColor->dataKey;
}

void MatchFixture::WaitForTheOpening() {
  ASSERT_TRUE(PlayUntil([] { return MainMenuManager::Instance->multiplayerModeManager->IsOpen(); }));
}

bool MatchFixture::IsMatchRunning() {
  return MultiplayerModeManager::gid.has_value() && !MainMenuManager::Instance->multiplayerModeManager->gameFinished;
}

}  // namespace glimbo::testing
