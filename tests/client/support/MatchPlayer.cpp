// One player of an online match, played through the game's own screens in a game of its own:
// the second game of the tests that put two games against each other. It plays headless at the
// pace of real time and tells on its output what it saw:
//   match_player SERVICE_URL DATA_DIR NICKNAME [--language LANGUAGE] (quick | create | join CODE)
//                [--leave | --give-up] GUESS...
// plays in English unless told another language; prints "room CODE" for a created room, "match"
// once the match starts and "keyboard LANGUAGE" of the keyboard it shows, then, after its guesses,
// "result ...", "answer ..." and "grid0 ..."/"grid1 ..." (the rows of the result panel's two
// grids). With --leave it ends right after its guesses, as a player who closes the window; with
// --give-up it leaves the match by the game screen's back arrow, answers the question with
// Leave and prints "gave-up".
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "client/app/GameHost.h"
#include "client/screens/PlayerActions.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/play/KeyboardManager.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/client/support/NetworkFrames.h"

namespace glimbo {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kGridCells = 30;
constexpr int kWordLength = 5;

class MatchPlayer {
 public:
  explicit MatchPlayer(GameHost& host) : host_(host), player_(host.GetEngine()) {}

  // Frames at about the pace of real time until `done`; false after `realSeconds`.
  bool PlayUntil(const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      testing::SettleNetwork(host_.GetEngine());
      host_.GetEngine().Step(kFrame);
    }
    return true;
  }
  void Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
  }
  bool Tap(const std::string& path) { return player_.Tap(path); }
  void Type(const std::string& letters) { player_.Type(letters); }
  bool IsShown(const std::string& path) {
    SceneObject* object = host_.GetEngine().Root().Find(path);
    return object != nullptr && object->IsShownInHierarchy();
  }
  std::string Label(const std::string& path) {
    SceneObject* object = host_.GetEngine().Root().Find(path);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "";
  }

  void Guess(const std::string& word) {
    player_.Type(word);
    host_.GetEngine().GetInput().QueueKey(Key::Enter);
    host_.GetEngine().Step(kFrame);
    PlayUntil([] { return !RequestManager::Instance->DoesSubmitWordRequestExist(); }, 10);
    Play(1.5);
  }

  // The rows of a result grid, each row's letters, rows joined by commas.
  std::string Grid(int index) {
    const std::string grid = "ResultPanel/Card/MultiplayerResult/Grid_" + std::to_string(index) + "/Grid/Cell_";
    std::string rows;
    for (int cell = 0; cell < kGridCells; ++cell) {
      const std::string path = grid + std::to_string(cell) + "/Letter";
      if (!IsShown(path)) break;
      if (cell > 0 && cell % kWordLength == 0) rows += ",";
      rows += Label(path);
    }
    return rows;
  }

 private:
  GameHost& host_;
  PlayerActions player_;
};

void Say(const std::string& line) { std::cout << line << std::endl; }

int Fail(const std::string& why) {
  Say("failed " + why);
  return 1;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

int PlayMatch(const std::vector<std::string>& args) {
  if (args.size() < 4)
    return Fail("usage: SERVICE_URL DATA_DIR NICKNAME (quick | create | join CODE) [--leave] GUESS...");
  size_t next = 3;
  std::string language = "English";
  if (args[next] == "--language" && next + 2 < args.size()) {
    language = args[next + 1];
    next += 2;
  }
  const std::string mode = args[next++];
  const std::string code = mode == "join" && next < args.size() ? args[next++] : "";
  const bool leave = next < args.size() && args[next] == "--leave";
  const bool giveUp = next < args.size() && args[next] == "--give-up";
  if (leave || giveUp) ++next;
  const std::vector<std::string> guesses(args.begin() + static_cast<long>(next), args.end());

  RequestUriHelper::BASE_URL = args[0];
  GameHost::Options options;
  options.dataDir = args[1];
  options.contentDir = GLIMBO_CONTENT_DIR;
  options.fakeClock = true;
  options.headless = true;
  GameHost host(options);
  MatchPlayer game(host);
  game.Play(0.1);
  if (!game.Tap("LanguageSelection/Buttons/" + language)) return Fail("no language choice");
  PrefsManager::MakeHelpPopUpShown();
  if (!game.Tap("MainMenu/MultiplayerButton")) return Fail("no multiplayer button");
  if (!game.PlayUntil([&] { return game.IsShown("Lobby/NicknameBox"); }, 10)) return Fail("no nickname box");
  game.Tap("Lobby/NicknameBox/Card/NicknameInput");
  game.Type(args[2]);
  game.Tap("Lobby/NicknameBox/Card/OkButton");
  if (!game.PlayUntil([&] { return !game.IsShown("Lobby/NicknameBox"); }, 10)) return Fail("nickname not taken");
  game.Play(0.5);

  if (mode == "quick") {
    game.Tap("Lobby/QuickMatchButton");
  } else if (mode == "create") {
    game.Tap("Lobby/CreateRoomButton");
    Say("room " + game.Label("Lobby/CreateRoomPanel/Card/RoomCode"));
  } else if (mode == "join") {
    game.Tap("Lobby/JoinRoomButton");
    game.Tap("Lobby/JoinRoomPanel/Card/RoomCodeInput");
    game.Type(code);
    game.Tap("Lobby/JoinRoomPanel/Card/SearchStopButton");
  } else {
    return Fail("unknown mode " + mode);
  }
  if (!game.PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }, 20)) return Fail("no match found");
  Say("match");
  if (!game.PlayUntil([] { return MainMenuManager::Instance->multiplayerModeManager->IsOpen(); }, 10))
    return Fail("the match did not open");
  Say("keyboard " + KeyboardManager::Instance->ShownLanguage());

  for (const std::string& word : guesses) game.Guess(word);
  if (leave) return 0;
  if (giveUp) {
    if (!game.Tap("Game/TopBar/BackButton")) return Fail("no back arrow");
    if (!game.IsShown("FullscreenPopUp")) return Fail("leaving asked nothing");
    Say("question " + OneLine(game.Label("FullscreenPopUp/Card/Message")));
    game.Tap("FullscreenPopUp/Card/Buttons/Confirm");
    if (!game.PlayUntil([&] { return game.IsShown("MainMenu"); }, 10)) return Fail("still in the match");
    game.Play(1);
    Say("gave-up");
    return 0;
  }
  if (!game.PlayUntil([&] { return game.IsShown("ResultPanel"); }, 30)) return Fail("the match did not end");
  game.Play(0.5);
  Say("result " + OneLine(game.Label("ResultPanel/Card/CompleteText")));
  Say("answer " + game.Label("ResultPanel/Card/MultiplayerResult/AnswerText"));
  Say("grid0 " + game.Grid(0));
  Say("grid1 " + game.Grid(1));
  return 0;
}

}  // namespace
}  // namespace glimbo

int main(int argc, char** argv) {
  try {
    return glimbo::PlayMatch({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    return glimbo::Fail(error.what());
  }
}
