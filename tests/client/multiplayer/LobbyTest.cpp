// The lobby against a real service: the server check and its refusals, the nickname rules,
// the polls and the search they carry, rooms by their exact code.
#include <gtest/gtest.h>

#include <fstream>

#include "client/multiplayer/CreateRoomPanelManager.h"
#include "client/multiplayer/JoinRoomPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/service/RequestManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/client/multiplayer/MatchFixture.h"
#include "tests/support/SilentListener.h"

namespace glimbo {
namespace {

using testing::MatchFixture;

// Reads Instance anew at each call, so a test never holds on to a lobby from before a start. The
// tests use it once StartAgainst() or EnterLobby() has run.
MultiplayerLobbyManager& Lobby() { return *MultiplayerLobbyManager::Instance; }

class LobbyTest : public MatchFixture {
 protected:
  // Gives the whole file as one string, and an empty one when the file cannot be opened.
  std::string AnalyticsLines() {
    std::ifstream file(Folder() / "platform_analytics.jsonl");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

// Each case opens the box, submits one name and compares the box, the stored nickname and the
// lobby's label. The name held so far runs through the cases: an accepted name becomes the one
// that the next box must open with, and a refused one must leave it untouched.
TEST_F(LobbyTest, NicknamesFollowTheSharedRuleAndARefusalIsShownInTheBox) {
  StartAgainst();
  EnterLobby();
  struct Case {
    const char* typed;
    const char* error;  // "" when the nickname is taken
    const char* stored;
  };
  // Lengths are checked at both edges: Robin has 5 letters, Robins 6, the trimmed name 15 and the
  // one after it 16. The two foxes are also too short, so their message shows that the rule on
  // visible characters comes before the length. The literal with the cedilla is split because a
  // hex escape swallows every hex digit after it, and the letter a is one.
  const Case cases[] = {
      {"", "Please enter a nickname", ""},
      {"      ", "Please enter a nickname", ""},  // six spaces are no name
      {"Robin", "Nickname must have at least 6 characters", ""},
      {"\xF0\x9F\xA6\x8A\xF0\x9F\xA6\x8A", "Please use letters or digits that can be seen", ""},  // two foxes
      {"Robins", "", "Robins"},
      {"\xC3\x87"
       "a\xC4\x9F"
       "lar",
       "",
       "\xC3\x87"
       "a\xC4\x9F"
       "lar"},                                        // Çağlar: 6 units, 8 bytes
      {"  Abcdefghijklmno ", "", "Abcdefghijklmno"},  // sent trimmed
      {"Abcdefghijklmnop", "Nickname must have at most 15 characters", ""},
      {"Bot Ada", "This nickname is reserved", ""},
  };
  std::string stored = kNickname;
  for (const Case& c : cases) {
    ASSERT_TRUE(Player().Tap("Lobby/EditNicknameButton"));
    EXPECT_EQ(Lobby().nicknameInput->text(), stored) << "the box opens with the nickname held";
    Lobby().nicknameInput->SetText(c.typed);
    ASSERT_TRUE(Player().Tap("Lobby/NicknameBox/Card/OkButton"));
    Play(0.2);
    EXPECT_EQ(LabelAt("Lobby/NicknameBox/Card/Error"), c.error) << c.typed;
    // The third field of a case is read only here, so refused cases leave it empty.
    if (*c.error == '\0') {
      stored = c.stored;
      EXPECT_FALSE(IsShown("Lobby/NicknameBox")) << c.typed;
    } else {
      EXPECT_TRUE(IsShown("Lobby/NicknameBox/Card/OkButton")) << c.typed;
      // The box stays open after a refusal. Closing it lets the next case open it afresh and see
      // the held name in it, not the refused text.
      ASSERT_TRUE(Player().Tap("Lobby/NicknameBox/Card/CloseButton"));
    }
    EXPECT_EQ(PrefsManager::GetNickname(), stored) << c.typed;
    EXPECT_EQ(LabelAt("Lobby/Nickname"), stored);
  }

  // A refusal of the service's own: the box stays open with its reason and the held name.
  ASSERT_TRUE(Player().Tap("Lobby/EditNicknameButton"));
  Lobby().nicknameInput->SetText("Quickfox");
  // The reply is handed in directly. Quickfox meets every rule tested above, so the message shown
  // can only come from the reason in this reply.
  Lobby().SetNicknameSucceed({false, stored, "nickname_reserved"});
  EXPECT_TRUE(IsShown("Lobby/NicknameBox/Card/OkButton"));
  EXPECT_FALSE(IsShown("Lobby/NicknameBox/Card/Loading"));
  EXPECT_EQ(LabelAt("Lobby/NicknameBox/Card/Error"), "This nickname is reserved");
  EXPECT_EQ(PrefsManager::GetNickname(), stored);
}

// Goes in through the menu with no nickname stored yet. Until a name is accepted the player is
// called Guest and has not joined, and accepting one must complete the joining without another
// tap.
TEST_F(LobbyTest, TheFirstVisitAsksForANicknameAndThenJoinsTheLobby) {
  StartAgainst();
  ASSERT_TRUE(Player().Tap("MainMenu/MultiplayerButton"));
  EXPECT_TRUE(IsShown("Lobby/Loading"));
  Play(0.5);
  EXPECT_TRUE(IsShown("Lobby/NicknameBox"));
  EXPECT_FALSE(Lobby().isJoinedToLobby);
  EXPECT_EQ(LabelAt("Lobby/Nickname"), "Guest");
  ASSERT_TRUE(Player().Tap("Lobby/NicknameBox/Card/NicknameInput"));
  Player().Type(kNickname);
  ASSERT_TRUE(Player().Tap("Lobby/NicknameBox/Card/OkButton"));
  Play(0.5);
  EXPECT_TRUE(Lobby().isJoinedToLobby) << "a search started now is polled";
  EXPECT_EQ(LabelAt("Lobby/Nickname"), kNickname);

  // Search() returns true when it has found a partner. False here means that the opponent is now
  // waiting, so the player's own search is the one that makes the pair.
  ASSERT_FALSE(NewOpponent().Search(std::nullopt, true));
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  EXPECT_TRUE(IsShown("Lobby/QuickMatchSearch"));
  EXPECT_EQ(LabelAt("Lobby/QuickMatchSearch/PlayerName"), kNickname);
  EXPECT_EQ(LabelAt("Lobby/QuickMatchSearch/OpponentName"), "???");
  ASSERT_TRUE(PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }));
  EXPECT_EQ(LabelAt("Game/MatchPlayers/OpponentPlayer/Name"), kOpponentNickname);
}

TEST_F(LobbyTest, PollsKeepTheirIntervalAndTheLastOneLeavesTheSearch) {
  StartAgainst();
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchButton"));
  const double frame = 0.05;
  std::vector<double> polls;
  double last = Lobby().lastLobbySyncTime;
  // Five seconds in steps of one frame, noting each change of the last poll's time. The time held
  // before the loop is not noted, so only gaps between polls seen here are measured.
  for (int i = 0; i < 100; ++i) {
    Play(frame);
    if (Lobby().lastLobbySyncTime != last) polls.push_back(last = Lobby().lastLobbySyncTime);
  }
  ASSERT_GE(polls.size(), 4u);
  for (size_t i = 1; i < polls.size(); ++i) {
    // A poll can go out only in a frame, so it comes after the interval has passed but at most one
    // frame late. The tiny extra absorbs floating-point rounding.
    EXPECT_GT(polls[i] - polls[i - 1], Lobby().lobbySyncInternal);
    EXPECT_LE(polls[i] - polls[i - 1], Lobby().lobbySyncInternal + frame + 1e-6);
  }

  // Back from the search is back in the lobby, and the service is told at once, so nobody is
  // paired with a player who stopped searching.
  ASSERT_TRUE(Player().Tap("Lobby/QuickMatchSearch/BackButton"));
  // A tenth of a second is far shorter than the wait for a regular poll, so the service can know
  // of the end of the search only if it was told at once.
  Play(0.1);
  EXPECT_TRUE(IsShown("Lobby"));
  EXPECT_FALSE(IsShown("Lobby/QuickMatchSearch"));
  EXPECT_FALSE(IsShown("MainMenu"));
  EXPECT_FALSE(Lobby().isSearching);
  EXPECT_FALSE(NewOpponent().Search(std::nullopt, true));
  // The first opponent found nobody and is still searching. A second one that meets it proves that
  // the search itself works, so the false above really means that the player was gone.
  ScriptedOpponent other(Service().GameUrl(), "English");
  EXPECT_TRUE(other.Search(std::nullopt, true)) << "two searchers do meet";
}

TEST_F(LobbyTest, ACreatedRoomsCodeHasNoLookAlikesAndIsFoundInEitherCase) {
  StartAgainst();
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/CreateRoomButton"));
  const std::string code = LabelAt("Lobby/CreateRoomPanel/Card/RoomCode");
  ASSERT_EQ(code.size(), 6u);
  // The allowed set leaves out I, L and O as well as 0 and 1, which are easily confused when a
  // code is read aloud or copied.
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ23456789"), std::string::npos) << code;
  EXPECT_EQ(Lobby().roomId, code);
  std::string typed = code;
  // The cast to unsigned char is needed because tolower() is undefined for negative values, which
  // a plain char may hold.
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  Play(1.1);  // the room is open once the lobby has polled with its code
  ScriptedOpponent& opponent = NewOpponent();
  EXPECT_TRUE(opponent.Search(typed, false)) << "read out and typed in small letters";
  ASSERT_TRUE(PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }));
  // Both sides having a match is not enough: the same id shows that they are in it together.
  EXPECT_EQ(MultiplayerModeManager::gid, opponent.Gid());
  EXPECT_FALSE(IsShown("Lobby"));
  Play(0.5);
  EXPECT_NE(AnalyticsLines().find(R"("is_private":1)"), std::string::npos) << AnalyticsLines();
}

TEST_F(LobbyTest, AFriendsRoomIsFoundInAnyCaseAndASearchThatFindsNoneSaysSo) {
  StartAgainst();
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomButton"));
  EXPECT_TRUE(JoinRoomPanelManager::Instance->roomCodeInputField->IsFocused()) << "ready to type at once";
  auto& panel = *JoinRoomPanelManager::Instance;

  // Nothing typed: nothing is searched.
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomPanel/Card/SearchStopButton"));
  EXPECT_FALSE(Lobby().isSearching);
  EXPECT_EQ(LabelAt("Lobby/JoinRoomPanel/Card/SearchStopButton/Label"), "SEARCH");

  // Nobody has this room: the search stops after a while and says so.
  panel.roomCodeInputField->SetText("QQQQQQ");
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomPanel/Card/SearchStopButton"));
  EXPECT_TRUE(IsShown("Lobby/JoinRoomPanel/Card/Searching"));
  // The two waits bracket the limit: the search must still run after 19.5 seconds and must have
  // ended by 20.5.
  Play(19.5);
  EXPECT_TRUE(Lobby().isSearching);
  EXPECT_FALSE(IsShown("Lobby/JoinRoomPanel/Card/Error"));
  Play(1);
  EXPECT_FALSE(Lobby().isSearching);
  EXPECT_FALSE(IsShown("Lobby/JoinRoomPanel/Card/Searching"));
  EXPECT_TRUE(IsShown("Lobby/JoinRoomPanel/Card/Error"));
  EXPECT_EQ(panel.errorText->GetComponentInChildren<Text>()->text(), "No room with this code");
  EXPECT_EQ(LabelAt("Lobby/JoinRoomPanel/Card/SearchStopButton/Label"), "SEARCH");

  // A room of an older game, whose codes had both cases, typed in another case and pasted
  // with a space: found, and the search again clears the line.
  ScriptedOpponent& friendsRoom = NewOpponent();
  // The friend is first in the room and finds nobody, so the room exists before the player
  // searches for it.
  EXPECT_FALSE(friendsRoom.Search("AbC123", false));
  panel.roomCodeInputField->SetText("abc123 ");
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomPanel/Card/SearchStopButton"));
  // The space is trimmed but the case is kept as typed, so matching AbC123 with abc123 is not done
  // by changing the code here.
  EXPECT_EQ(Lobby().roomId, "abc123");
  EXPECT_FALSE(IsShown("Lobby/JoinRoomPanel/Card/Error"));
  ASSERT_TRUE(PlayUntil([] { return MultiplayerModeManager::gid.has_value(); }));
  // The friend's first search came back without a match, so it has to ask again to learn of the
  // pairing before its id can be compared.
  EXPECT_TRUE(friendsRoom.Search("AbC123", false));
  EXPECT_EQ(MultiplayerModeManager::gid, friendsRoom.Gid());
  EXPECT_FALSE(IsShown("Lobby/JoinRoomPanel")) << "the lobby closes with its panels";
}

TEST_F(LobbyTest, ClosingTheJoinPanelEndsItsSearch) {
  StartAgainst();
  EnterLobby();
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomButton"));
  JoinRoomPanelManager::Instance->roomCodeInputField->SetText("Zz9Zz9");
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomPanel/Card/SearchStopButton"));
  // Long enough for a poll to carry the room code to the service. Without it the room would never
  // have been open, and the last check would prove nothing.
  Play(1.2);
  ASSERT_TRUE(Player().Tap("Lobby/JoinRoomPanel/Card/CloseButton"));
  EXPECT_FALSE(Lobby().isSearching);
  Play(1.2);
  EXPECT_FALSE(NewOpponent().Search("Zz9Zz9", false)) << "nobody waits in that room any more";
}

// One way in which the service, or its absence, keeps the player out of the lobby, with the pop-up
// expected for it. The service list holds the arguments the service is started with. When okButton
// is false, the pop-up must offer Close and Update instead.
struct Refusal {
  const char* name;
  std::vector<std::string> service;  // empty: no service answers at all
  bool silent;                       // the service takes the request and never answers
  const char* text;
  bool updateIcon;
  bool okButton;
  const char* selectedLanguage = "English";  // the words played, while the texts stay English
};

class ServerCheckTest : public LobbyTest, public ::testing::WithParamInterface<Refusal> {};

// Three ways to set up the service lead to the same steps: tap Multiplayer, wait for the pop-up,
// and check that the menu is still there and the lobby is not.
TEST_P(ServerCheckTest, ARefusalShowsItsPopUpAndGoesBackToTheMenu) {
  const Refusal& refusal = GetParam();
  // Declared outside the branch so that the listener lives until the end of the test; destroyed
  // earlier, it would no longer be the silent service this case needs.
  std::optional<testing::SilentListener> silent;
  // Tested first, because the silent case also has an empty service list and would otherwise be
  // taken for the one without a service.
  if (refusal.silent) {
    silent.emplace();
    serviceUrl = silent->GameUrl();
    StartGame();
    // The limits can be set only once the game has started and must be in place before the check
    // is sent, so the language is picked by hand here. At 0.3 seconds the request gives up well
    // within the 5 allowed for the pop-up.
    RequestManager::Instance->requestTimeLimits = 0.3f;
    RequestManager::Instance->pollTimeLimits = 0.3f;
    Player().Wait(0.1);
    ASSERT_TRUE(Player().Tap("LanguageSelection/Buttons/English"));
  } else if (refusal.service.empty()) {
    StartWithLanguage("English");  // the fixture's service URL answers nothing
  } else {
    StartAgainst(refusal.service);
  }
  // Set after the start and before the tap, so the check asks about this language while the texts
  // stay in English. This is how a language the game does not offer, such as Klingon, gets to the
  // service.
  PrefsManager::SetSelectedLanguage(refusal.selectedLanguage);
  ASSERT_TRUE(Player().Tap("MainMenu/MultiplayerButton"));
  ASSERT_TRUE(PlayUntil([] { return FullscreenPopUpManager::Instance->IsShownInHierarchy(); }, 5)) << refusal.name;
  auto& popUp = *FullscreenPopUpManager::Instance;
  EXPECT_EQ(LabelAt("FullscreenPopUp/Card/Message"), refusal.text);
  // The icon does not follow the buttons: maintenance shows the update picture with an OK button,
  // while an old client shows the same picture with Close and Update.
  EXPECT_EQ(popUp.icon->picture(), refusal.updateIcon ? popUp.updateSprite : popUp.wifiOffSprite);
  EXPECT_EQ(popUp.okButton->IsShown(), refusal.okButton);
  EXPECT_EQ(popUp.closeButton->IsShown(), !refusal.okButton);
  EXPECT_EQ(popUp.updateButton->IsShown(), !refusal.okButton);
  EXPECT_FALSE(IsShown("Lobby"));
  EXPECT_TRUE(IsShown("MainMenu"));
}

// The function at the end names each test after its case, such as OldClient. GoogleTest needs
// these names to be unique and free of spaces, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ServerCheckTest,
    ::testing::Values(Refusal{"OldClient",
                              {"--min-app-version", "2"},
                              false,
                              "Game version is old. Please update the game to continue playing in multiplayer mode.",
                              true,
                              false},
                      Refusal{"Maintenance", {"--maintenance"}, false, "Server is in maintenance.", true, true},
                      Refusal{"NoService", {}, false, "Connection Error", false, true},
                      Refusal{"NoAnswer", {}, true, "Connection Error", false, true},
                      // Refusals without a pop-up of their own.
                      Refusal{"NoMatchesInThisLanguage",
                              {"--match-seconds", "60"},
                              false,
                              "Online play is not available right now.",
                              true,
                              true,
                              "German"},
                      Refusal{"UnknownLanguage",
                              {"--match-seconds", "60"},
                              false,
                              "Online play is not available right now.",
                              true,
                              true,
                              "Klingon"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimbo
