/*
 * Plays the game from the main menu to an online screen and stops there with the screen up.
 * PlayerActions does the taps and typing, and ServiceWait holds the script until the managers'
 * state shows that an answer has come. The helpers build on each other: opening the lobby, typing
 * the nickname, joining, then a Match on top. In a Match the player guesses through the keyboard
 * and the opponent by direct requests, both drawing on one word list. Guesses meant to be seen
 * have to go in before whatever ends the match.
 */
#include "client/screens/MatchScreens.h"

#include <chrono>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Platform.h"
#include "client/screens/PlayerActions.h"
#include "client/screens/ScriptedOpponent.h"
#include "client/screens/ServiceWait.h"
#include "client/game/ApplicationConstants.h"
#include "client/game/WinPanelManager.h"
#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/JoinRoomPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/multiplayer/RematchManager.h"
#include "client/presentation/Localization.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/profile/MyStatsPanelManager.h"
#include "client/play/WordManager.h"
#include "client/profile/PlayerAvatarData.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "client/words/StringExtensions.h"
#include "client/words/WordReferences.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HttpClient.h"

namespace glimbo {
namespace {

// As long and as wide as nicknames come, so the screens show how they fit.
constexpr const char* kNickname = "MaximilianMwemW";
constexpr const char* kOpponentNickname = "WolfgangMammutW";
constexpr const char* kSecondOpponentNickname = "Barnowl";
// Of the bots' form, which the service keeps for its bots.
constexpr const char* kReservedNickname = "Bot Wolfgang";
// A language the service does not play, so it refuses online play with a reason of its own.
constexpr const char* kUnplayedLanguage = "Esperanto";
// One engine step at 60 frames a second, enough to hand a queued key to the game.
constexpr double kFrame = 1.0 / 60.0;
// Long enough for a row to turn and the next poll to come back.
constexpr double kRevealSeconds = 1.2;
// A side that has submitted this many wrong words is out of the match. It also sets how many words
// SafeGuesses must find.
constexpr int kGuessesPerPlayer = 6;

std::string Language() { return PrefsManager::GetSelectedLanguage(); }

// A resource that cannot be read gives an empty list rather than an error, and blank lines are
// dropped. For the daily words, the count check in SafeGuesses then catches the empty list.
std::vector<std::string> Lines(const std::string& resource) {
  std::vector<std::string> lines;
  std::istringstream text(Resources::ReadText(resource, {".txt"}).value_or(""));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Daily words that are dictionary words and no match answer, in list order.
std::vector<std::string> SafeGuesses() {
  const auto answers = Lines("match/" + Language());
  const std::set<std::string> notAllowed(answers.begin(), answers.end());
  std::vector<std::string> words;
  for (const std::string& word : Lines("daily/" + Language())) {
    if (!notAllowed.count(word) && WordReferences::IsWordInSelectedLanguage(word)) words.push_back(word);
  }
  // Both sides of a match take from this one list without repeating a word, so six guesses each
  // need 2 * 6 = 12 words. Match calls this before it enters the lobby, so a short list fails
  // before the service is involved.
  if (words.size() < 2 * kGuessesPerPlayer) throw std::runtime_error("too few words to play a match with");
  return words;
}

std::string RandomAvatar() {
  return PlayerAvatarData::ConvertToJson(PlayerAvatarData::GenerateRandomAvatarData(PlayerAvatarData::kVersion1));
}

// The player has dressed an avatar before: the service keeps it, the game stores its answer.
void PublishPlayerAvatar() {
  // Passing the player's own user ID makes this scripted client speak to the service as the
  // player, not as an opponent.
  ScriptedOpponent self(RequestUriHelper::BASE_URL, Language(), PrefsManager::GetUserID());
  PrefsManager::SetPlayerAvatarData(self.SetAvatar(RandomAvatar()));
}

// Returns once the loading container is hidden, so callers can go straight on to tap controls of
// the lobby.
void OpenLobby(PlayerActions& player) {
  player.Tap("MainMenu/MultiplayerButton");
  ServiceWait::Until([] { return !MultiplayerLobbyManager::Instance->loadingContainer->IsShown(); }, "server check");
}

// Leaves the nickname typed but not confirmed. ShowNicknameBox ends in this state, and EnterLobby
// goes on to press OK.
void TypeNickname(PlayerActions& player) {
  OpenLobby(player);
  player.Tap("Lobby/NicknameBox/Card/NicknameInput");
  player.Type(kNickname);
}

// The avatar is published before the lobby opens, and the function returns only when the game
// reports that it has joined, since callers tap lobby buttons next.
void EnterLobby(PlayerActions& player) {
  PublishPlayerAvatar();
  TypeNickname(player);
  player.Tap("Lobby/NicknameBox/Card/OkButton");
  ServiceWait::Until([] { return MultiplayerLobbyManager::Instance->isJoinedToLobby; }, "lobby");
}

// A match against a scripted opponent in the player's own room, so screenshots taken side by
// side never meet each other's opponents; the match screen is up.
class Match {
 public:
  // Found, and open for guesses unless told to stop at its opening.
  explicit Match(PlayerActions& player, bool open = true) : player_(player), words_(SafeGuesses()) {
    EnterLobby(player);
    opponent_ = std::make_unique<ScriptedOpponent>(RequestUriHelper::BASE_URL, Language());
    opponent_->SetNickname(kOpponentNickname);
    opponent_->SetAvatar(RandomAvatar());
    player.Tap("Lobby/CreateRoomButton");
    // The code is read after the tap that creates the room, and copied for the searches below.
    const std::string room = CreateRoomPanelManager::Instance->roomCode;
    // The opponent's search is repeated until it reports the match or the game has its match id,
    // whichever comes first. One side may therefore still be unaware of the match here.
    ServiceWait::Until([&] { return opponent_->Search(room, false) || MultiplayerModeManager::gid.has_value(); },
                       "match");
    ServiceWait::Until([] { return MultiplayerModeManager::gid.has_value(); }, "match");
    // If the wait for the game's id ended the first loop, the opponent's last search had still
    // answered no. It searches again until it knows the match too, because its guesses need that.
    ServiceWait::Until([&] { return opponent_->Search(room, false); }, "match of the opponent");
    opponent_->Sync();
    // Stopping here leaves the match found but perhaps not yet open, so a caller that passes false
    // must not send guesses straight away.
    if (!open) return;
    ServiceWait::Until([] { return MainMenuManager::Instance->multiplayerModeManager->IsOpen(); }, "opening");
  }

  // Types each word as a player would and lets its marks come back before the next one. The check
  // for a finished match runs before each guess, so a last guess that itself ends the match does
  // not throw.
  void PlayerGuesses(int count) {
    Engine& engine = Engine::Current();
    for (int i = 0; i < count; ++i) {
      // Over a result panel the Enter of a guess would press its button and leave the match.
      if (MainMenuManager::Instance->multiplayerModeManager->gameFinished) {
        throw std::runtime_error("the match ended before the player's guesses were in");
      }
      player_.Type(StringExtensions::ToUpperLocalized(NextWord()));
      engine.GetInput().QueueKey(Key::Enter);
      // The step lets the game take the Enter and send the word. Without it the wait below could
      // find no submit request yet and end too early.
      engine.Step(kFrame);
      ServiceWait::Until([] { return !RequestManager::Instance->DoesSubmitWordRequestExist(); }, "marks of a guess");
      ServiceWait::Run(kRevealSeconds);
    }
  }

  void OpponentLeaves() {
    opponent_->LeaveMatch();
    WaitForResult();
  }

  // The words go to the service one after another without touching the game's input. The single
  // wait at the end gives the game time to poll and show them.
  void OpponentGuesses(int count) {
    for (int i = 0; i < count; ++i) opponent_->Submit(NextWord());
    ServiceWait::Run(kRevealSeconds);
  }

  // The opponent presses play again; the player's result says so at its next question.
  void OpponentOffersRematch() {
    opponent_->Rematch(true);
    ServiceWait::Until([] { return WinPanelManager::Instance->rematch->statusText->Object().IsShown(); },
                       "rematch offer");
  }

  void WaitForResult() {
    ServiceWait::Until([] { return WinPanelManager::Instance->IsShownInHierarchy(); }, "end of the match");
    ServiceWait::Run(kRevealSeconds);
  }

  // Real time passes until the service ends the match by time; both sides go on polling.
  void WaitForTimeUp() {
    using Clock = std::chrono::steady_clock;
    // The limit is the match time plus 20 seconds of grace, so a match of 60 seconds is given up
    // after 80. The steady clock keeps changes of the system time out of it.
    const auto limit = std::chrono::duration<double>(
        MultiplayerLobbyManager::Instance->multiplayerModeManager->multiplayerTotalTime + 20);
    const auto start = Clock::now();
    // Two marks are kept apart: `last` measures the length of the next engine step, `lastPoll` the
    // time since the opponent last synced.
    auto last = start, lastPoll = start;
    while (!WinPanelManager::Instance->IsShownInHierarchy()) {
      const auto now = Clock::now();
      if (now - start > limit) throw std::runtime_error("the service did not end the match when its time was up");
      // The opponent acts only when called, so this loop has to keep it polling, about once a
      // second.
      if (now - lastPoll > std::chrono::seconds(1)) {
        opponent_->Sync();
        lastPoll = now;
      }
      // Waits up to 20 ms for network activity so the loop does not spin.
      Platform::Http().WaitForActivity(std::chrono::milliseconds(20));
      // Steps by the real time since the previous pass, so the game's clock keeps pace with the
      // service's. After a pass of 20 ms the step is 0.02 seconds.
      Engine::Current().Step(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    ServiceWait::Run(kRevealSeconds);
  }

 private:
  // Both sides share this position in the list, so no word is played twice in a match. Running
  // past the end throws; the longest script here uses 3 + 6 = 9 of at least 12 words.
  const std::string& NextWord() { return words_.at(next_++); }

  PlayerActions& player_;
  std::vector<std::string> words_;
  size_t next_ = 0;
  // Held by pointer because it is created in the constructor's body, after the player has entered
  // the lobby.
  std::unique_ptr<ScriptedOpponent> opponent_;
};

// A match of two scripted players in a room of their own, which `loser` ends by running out of
// guesses.
void PlayOverHttp(ScriptedOpponent& first, ScriptedOpponent& second, ScriptedOpponent& loser) {
  const std::string room = StringExtensions::GenerateRandomAsciText(6);
  // The answer is ignored, as nobody else is in this fresh room yet. The second player's search
  // makes the pair, and the first then asks again to learn of it.
  first.Search(room, false);
  if (!second.Search(room, false) || !first.Search(room, false)) throw std::runtime_error("no scripted match");
  for (const std::string& word : SafeGuesses()) {
    // A result of -1 means the match is still running. Only the loser submits, so the other player
    // wins once the loser's guesses are used up.
    if (loser.Submit(word).sync_data.result != -1) break;
  }
  first.LeaveLobby();
  second.LeaveLobby();
}

}  // namespace

void MatchScreens::ShowAvatarEditor(PlayerActions& player) {
  EnterLobby(player);
  player.Tap("Lobby/EditAvatarButton");
  player.Tap("Lobby/AvatarEditor/Card/Row_Hairs/NextButton");
  player.Tap("Lobby/AvatarEditor/Card/Row_Background/PrevButton");
  ServiceWait::Run(0.5);
}

// The matches are played over HTTP under the player's own user ID before the game enters the
// lobby. The last argument of each call names the loser, so the player wins the first, loses the
// second and wins the third.
void MatchScreens::ShowMyStats(PlayerActions& player) {
  ScriptedOpponent self(RequestUriHelper::BASE_URL, Language(), PrefsManager::GetUserID());
  self.SetNickname(kNickname);
  ScriptedOpponent fox(RequestUriHelper::BASE_URL, Language()), owl(RequestUriHelper::BASE_URL, Language());
  fox.SetNickname(kOpponentNickname);
  owl.SetNickname(kSecondOpponentNickname);
  PlayOverHttp(self, fox, fox);
  PlayOverHttp(owl, self, self);
  PlayOverHttp(fox, self, fox);
  EnterLobby(player);
  player.Tap("Lobby/MyStatsButton");
  // The container can be up while the latest matches are still being fetched, so both conditions
  // have to hold.
  ServiceWait::Until(
      [] {
        return MyStatsPanelManager::Instance->statsContainer->IsShown() &&
               !RequestManager::Instance->IsBusy(RequestManager::Instance->getLatestMatchesRequest);
      },
      "online statistics");
  ServiceWait::Run(0.5);
}

void MatchScreens::ShowNicknameBox(PlayerActions& player) { TypeNickname(player); }

void MatchScreens::ShowLobby(PlayerActions& player) { EnterLobby(player); }

void MatchScreens::ShowQuickMatchSearch(PlayerActions& player) {
  EnterLobby(player);
  player.Tap("Lobby/QuickMatchButton");
  ServiceWait::Run(1.5);
}

void MatchScreens::ShowCreatedRoom(PlayerActions& player) {
  EnterLobby(player);
  player.Tap("Lobby/CreateRoomButton");
  ServiceWait::Run(1.5);
}

void MatchScreens::ShowRoomSearch(PlayerActions& player) {
  EnterLobby(player);
  player.Tap("Lobby/JoinRoomButton");
  player.Tap("Lobby/JoinRoomPanel/Card/RoomCodeInput");
  // A fresh code: a room of a fixed code would pair two of these screens drawn at once.
  player.Type(StringExtensions::GenerateRandomAsciText(6));
  player.Tap("Lobby/JoinRoomPanel/Card/SearchStopButton");
  ServiceWait::Run(1.5);
}

void MatchScreens::ShowRoomNotFound(PlayerActions& player) {
  ShowRoomSearch(player);
  // ShowRoomSearch has already let 1.5 seconds of the search pass, so waiting the full
  // noRoomSeconds on top ends safely after the search has given up.
  ServiceWait::Run(JoinRoomPanelManager::Instance->noRoomSeconds);
}

void MatchScreens::ShowNicknameRefused(PlayerActions& player) {
  OpenLobby(player);
  player.Tap("Lobby/NicknameBox/Card/NicknameInput");
  player.Type(kReservedNickname);
  // Typing only fills the box; the request carries the name itself, so both use the same constant
  // to make the picture agree.
  RequestManager::Instance->SendSetNicknameRequest(*MultiplayerLobbyManager::Instance, PrefsManager::GetUserID(),
                                                   kReservedNickname);
  ServiceWait::Until([] { return !RequestManager::Instance->IsBusy(RequestManager::Instance->setNicknameRequest); },
                     "nickname refusal");
  ServiceWait::Run(0.3);
}

void MatchScreens::ShowUnknownRefusal(PlayerActions& player) {
  OpenLobby(player);
  // The game's real version code is sent, which leaves the language as the only reason to refuse.
  RequestManager::Instance->SendServerCheckRequest(*MultiplayerLobbyManager::Instance, kUnplayedLanguage,
                                                   ApplicationConstants::Instance->bundleVersionCode);
  // The lobby disappearing is the sign that the refusal has been handled.
  ServiceWait::Until([] { return !MultiplayerLobbyManager::Instance->IsShownInHierarchy(); }, "refusal");
  ServiceWait::Run(0.5);
}

void MatchScreens::ShowMatchOpening(PlayerActions& player) {
  Match match(player, false);
  ServiceWait::Run(0.3);
}

void MatchScreens::ShowMatch(PlayerActions& player) {
  Match match(player);
  match.PlayerGuesses(2);
  match.OpponentGuesses(3);
  match.PlayerGuesses(1);
  ServiceWait::Run(2);
}

void MatchScreens::ShowLeaveQuestion(PlayerActions& player) {
  Match match(player);
  match.PlayerGuesses(1);
  match.OpponentGuesses(1);
  player.Tap("Game/TopBar/BackButton");
  ServiceWait::Run(0.5);
}

void MatchScreens::ShowOpponentLeft(PlayerActions& player) {
  Match match(player);
  match.PlayerGuesses(2);
  match.OpponentGuesses(1);
  match.OpponentLeaves();
}

// The player's three guesses go in first, because the opponent's sixth ends the match and
// PlayerGuesses throws after that.
void MatchScreens::ShowMatchWon(PlayerActions& player) {
  Match match(player);
  match.PlayerGuesses(3);
  match.OpponentGuesses(kGuessesPerPlayer);
  match.WaitForResult();
}

void MatchScreens::ShowRematchOffer(PlayerActions& player) {
  Match match(player);
  match.PlayerGuesses(2);
  match.OpponentGuesses(kGuessesPerPlayer);
  match.WaitForResult();
  match.OpponentOffersRematch();
  ServiceWait::Run(0.3);
}

// The opponent guesses first here, since the player's sixth guess ends the match.
void MatchScreens::ShowMatchLost(PlayerActions& player) {
  Match match(player);
  match.OpponentGuesses(2);
  match.PlayerGuesses(kGuessesPerPlayer);
  match.WaitForResult();
}

// Three and four guesses leave both sides short of six, so only the clock can end this match.
void MatchScreens::ShowMatchDraw(PlayerActions& player) {
  Match match(player);
  match.PlayerGuesses(3);
  match.OpponentGuesses(4);
  match.WaitForTimeUp();
}

}  // namespace glimbo
