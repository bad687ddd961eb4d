// The player's online record against a real game service: the statistics panel of the lobby
// and the head-to-head figures of the match result. Earlier matches are played over plain HTTP
// by scripted players, one of them on the player's own user id.
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "client/game/WinPanelManager.h"
#include "client/multiplayer/MultiplayerLobbyManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/profile/MultiplayerVersusStatsUi.h"
#include "client/profile/MyStatsMatchRecord.h"
#include "client/profile/MyStatsPanelManager.h"
#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/client/multiplayer/MatchFixture.h"
#include "tests/support/SilentListener.h"

namespace glimbo::testing {
namespace {

// Used twice: it is passed to the service as the match length and sets how long PlayMatch sleeps,
// so the two cannot drift apart.
constexpr double kMatchSeconds = 4;
constexpr const char* kPanel = "Lobby/MyStatsPanel/Card/";

// Seen from the order of PlayMatch's arguments, not from the player's side: with Self() as second,
// SecondWins is a win for the player. TimeUp ends as a draw.
enum class Ending { FirstWins, SecondWins, TimeUp };

// A room match of two scripted players, played to its end.
void PlayMatch(ScriptedOpponent& first, ScriptedOpponent& second, Ending ending) {
  // Static, so each match gets a room name of its own (Room1, Room2 and so on) and cannot meet a
  // searcher from an earlier one.
  static int rooms = 0;
  const std::string room = "Room" + std::to_string(++rooms);
  // Search returns true once the caller is matched. The first finds nobody, the second joins and
  // is matched at once, and the first has to ask again to learn of it.
  ASSERT_FALSE(first.Search(room, false));
  ASSERT_TRUE(second.Search(room, false));
  ASSERT_TRUE(first.Search(room, false));
  if (ending == Ending::TimeUp) {
    // The service runs in real time, so this really sleeps. The extra 0.3 seconds put both syncs
    // after the end of the match.
    std::this_thread::sleep_for(std::chrono::duration<double>(kMatchSeconds + 0.3));
    first.Sync();
    second.Sync();
  } else {
    (ending == Ending::FirstWins ? first : second).Submit("crane");
  }
  // Both leave, so that the same players can search again in the next PlayMatch.
  first.LeaveLobby();
  second.LeaveLobby();
}

class OnlineStatsTest : public MatchFixture {
 protected:
  void SetUp() override {
    // std::to_string turns the double into "4.000000", which is the text the service receives.
    StartAgainst({"--match-seconds", std::to_string(kMatchSeconds)});
    // Passing the game's own user id is what ties the scripted matches to the player. A rival gets
    // no id here and so has an identity of its own.
    self_ = std::make_unique<ScriptedOpponent>(Service().GameUrl(), "English", PrefsManager::GetUserID());
    // The name is set on both sides, for the service and for the game, because the rows are
    // expected to show it as the local name.
    self_->SetNickname(kNickname);
    PrefsManager::SetNickname(kNickname);
  }

  ScriptedOpponent& Self() { return *self_; }
  std::unique_ptr<ScriptedOpponent> Rival(const std::string& nickname) {
    auto rival = std::make_unique<ScriptedOpponent>(Service().GameUrl(), "English");
    rival->SetNickname(nickname);
    return rival;
  }

  // Returns with the panel filled. The counts and the match list arrive separately, so after the
  // counts appear it also waits until the list's request is no longer busy.
  void OpenStats() {
    EnterLobby();
    ASSERT_TRUE(Player().Tap("Lobby/MyStatsButton"));
    ASSERT_TRUE(PlayUntil([this] { return IsShown(std::string(kPanel) + "Counts"); }));
    ASSERT_TRUE(
        PlayUntil([] { return !RequestManager::Instance->IsBusy(RequestManager::Instance->getLatestMatchesRequest); }));
  }
  std::string Count(const std::string& name) { return LabelAt(std::string(kPanel) + "Counts/" + name + "/Value"); }
  std::string Caption(const std::string& name) { return LabelAt(std::string(kPanel) + "Counts/" + name + "/Caption"); }
  std::string Row(int i, const std::string& label) {
    return LabelAt(std::string(kPanel) + "Match_" + std::to_string(i) + "/" + label);
  }
  // An unused row hides its content and date but keeps a background: the empty picture at half
  // opacity.
  void ExpectEmpty(int i) {
    const MyStatsMatchRecord& row = *MyStatsPanelManager::Instance->myStatsMatchRecordUis.at(i);
    EXPECT_FALSE(row.content->IsShown()) << i;
    EXPECT_FALSE(row.dateTimeText->Object().IsShown()) << i;
    EXPECT_EQ(row.backgroundImage->picture(), row.emptyBackgroundSprite) << i;
    EXPECT_FLOAT_EQ(row.backgroundImage->color().a, 0.5f) << i;
  }

 private:
  std::unique_ptr<ScriptedOpponent> self_;
};

TEST_F(OnlineStatsTest, ThePanelShowsTheServicesCountsAndTheMatchesNewestFirst) {
  auto fox = Rival("Quickfox"), owl = Rival("Barnowl1");
  // The winner is the first argument, so the first match is a win for the player and the second a
  // loss.
  PlayMatch(Self(), *fox, Ending::FirstWins);
  PlayMatch(*owl, Self(), Ending::FirstWins);
  PlayMatch(*fox, Self(), Ending::TimeUp);
  OpenStats();
  EXPECT_EQ(Count("Wins"), "1");
  EXPECT_EQ(Count("Draws"), "1");
  EXPECT_EQ(Count("Losses"), "1");
  // Each caption reads with its count: one of each.
  EXPECT_EQ(Caption("Wins"), "WIN");
  EXPECT_EQ(Caption("Draws"), "DRAW");
  EXPECT_EQ(Caption("Losses"), "LOSS");
  EXPECT_EQ(LabelAt(std::string(kPanel) + "Counts/Total"), "3 GAMES IN TOTAL");
  // The reverse of the order of play: the draw came last and the win first.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"DRAW", "Quickfox"}, {"LOSS", "Barnowl1"}, {"WIN", "Quickfox"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Row(i, "Content/Result"), rows[i].first) << i;
    EXPECT_EQ(Row(i, "Content/LocalName"), kNickname) << i;
    EXPECT_EQ(Row(i, "Content/OpponentName"), rows[i].second) << i;
    // The player's own time, as English writes it: 12/25/2026, 10:04 PM.
    EXPECT_TRUE(std::regex_match(Row(i, "Date"), std::regex(R"(\d{1,2}/\d{1,2}/\d{4}, \d{1,2}:\d{2} [AP]M)")))
        << Row(i, "Date");
  }
  const MyStatsMatchRecord& win = *MyStatsPanelManager::Instance->myStatsMatchRecordUis.at(2);
  EXPECT_EQ(win.backgroundImage->picture(), win.winBackgroundSprite);
  EXPECT_FLOAT_EQ(win.backgroundImage->color().a, 1.0f);
  // The panel has ten rows; three matches leave rows 3 to 9 empty.
  for (int i = 3; i < 10; ++i) ExpectEmpty(i);

  // A result code the game does not know: no picture, the neutral text, two error lines.
  LogCapture log;
  // Row 3 was empty until now and is bound by hand, so the unknown code does not disturb the rows
  // checked above.
  MyStatsMatchRecord& odd = *MyStatsPanelManager::Instance->myStatsMatchRecordUis.at(3);
  odd.BindData(2, kNickname, "Quickfox", "2026-12-25 21:04");
  EXPECT_EQ(Row(3, "Content/Result"), "Undefined");
  EXPECT_EQ(odd.backgroundImage->picture(), "");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown result: 2"));
}

TEST_F(OnlineStatsTest, APlayerWithoutMatchesSeesZerosAndEmptyRowsAndAClosedPanelTakesNoAnswer) {
  EnterLobby();
  // Closed before its answers come, the panel is not filled.
  ASSERT_TRUE(Player().Tap("Lobby/MyStatsButton"));
  ASSERT_TRUE(Player().Tap(std::string(kPanel) + "CloseButton"));
  // A second of play gives the answers time to come in after the panel was closed.
  Play(1);
  EXPECT_FALSE(MyStatsPanelManager::Instance->statsContainer->IsShown());
  // The indicator is still on, because no answer was allowed to replace it with the counts.
  EXPECT_TRUE(MyStatsPanelManager::Instance->statsLoadingIndicator->IsShown());

  ASSERT_TRUE(Player().Tap("Lobby/MyStatsButton"));
  ASSERT_TRUE(PlayUntil([this] { return IsShown(std::string(kPanel) + "Counts"); }));
  // The counts can appear before the match list, so the rows get a little more time.
  Play(0.5);
  for (const char* count : {"Wins", "Draws", "Losses"}) EXPECT_EQ(Count(count), "0") << count;
  // Zero takes the plural caption, unlike the single win, draw and loss of the test before.
  EXPECT_EQ(Caption("Wins") + " " + Caption("Draws") + " " + Caption("Losses"), "WINS DRAWS LOSSES");
  EXPECT_EQ(LabelAt(std::string(kPanel) + "Counts/Total"), "0 GAMES IN TOTAL");
  EXPECT_FALSE(IsShown(std::string(kPanel) + "Loading"));
  for (int i = 0; i < 10; ++i) ExpectEmpty(i);
}

TEST_F(OnlineStatsTest, TheMatchResultShowsTheFiguresAgainstThisOpponentAsBars) {
  ScriptedOpponent& fox = NewOpponent();
  PlayMatch(Self(), fox, Ending::FirstWins);
  // The player is second here, so this is another win. With the draw that follows and the quick
  // match won by the guess, the record becomes 3 wins, 1 draw and 0 losses.
  PlayMatch(fox, Self(), Ending::SecondWins);
  PlayMatch(Self(), fox, Ending::TimeUp);
  StartQuickMatch();
  Guess("crane");
  ASSERT_TRUE(PlayUntil([this] { return IsShown("ResultPanel/Card/VersusStats/Figures"); }));
  MultiplayerVersusStatsUi& versus = *WinPanelManager::Instance->versusStatsUi;
  // A bar is the share of all games, draws included: 3 / 4 = 0.75 for the player and 0 / 4 = 0 for
  // the opponent. The bars therefore need not add up to 1.
  EXPECT_FLOAT_EQ(versus.localPlayerSlider->value(), 0.75f) << "3 wins of 4 games";
  EXPECT_FLOAT_EQ(versus.opponentSlider->value(), 0.0f);
  EXPECT_EQ(LabelAt("ResultPanel/Card/VersusStats/Figures/LocalWins"), "3 WINS");
  EXPECT_EQ(LabelAt("ResultPanel/Card/VersusStats/Figures/Ties"), "1 DRAW");
  EXPECT_EQ(LabelAt("ResultPanel/Card/VersusStats/Figures/OpponentWins"), "0 LOSSES");
  EXPECT_FALSE(IsShown("ResultPanel/Card/VersusStats/Loading"));

  // No games between the two: both bars stay empty.
  versus.GetVersusStatsSucceed({true, {0, 0, 0}});
  // With no games there is no total to divide by, and the bars must read 0.
  EXPECT_FLOAT_EQ(versus.localPlayerSlider->value(), 0.0f);
  EXPECT_FLOAT_EQ(versus.opponentSlider->value(), 0.0f);
  EXPECT_EQ(LabelAt("ResultPanel/Card/VersusStats/Figures/LocalWins"), "0 WINS");
}

TEST_F(OnlineStatsTest, TheFiguresAreAskedForAgainOnlyWhileThePlayerIsInTheirMatch) {
  StartQuickMatch();
  Guess("crane");
  ASSERT_TRUE(IsShown("ResultPanel"));
  // Every request fails from now on, at once.
  SilentListener silent;
  RequestManager& requests = *RequestManager::Instance;
  // A short limit lets a request time out and be repeated several times within the three seconds
  // played below.
  requests.requestTimeLimits = 0.3f;
  // The address is static and shared, so from here on it is not just the versus figures that go to
  // the listener that never answers.
  RequestUriHelper::BASE_URL = silent.GameUrl();
  WinPanelManager::Instance->versusStatsUi->Show();
  Play(3);
  // The first request ran out after about 0.3 seconds, so one still busy after three seconds must
  // be a later try.
  EXPECT_TRUE(requests.IsBusy(requests.getVersusStatsRequest)) << "asked again while the result is shown";

  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  // Long enough for the request in flight to time out; if leaving did not stop the retries, a new
  // one would be busy by now.
  Play(3);
  EXPECT_FALSE(requests.IsBusy(requests.getVersusStatsRequest)) << "no retry after the player left the match";
}

}  // namespace
}  // namespace glimbo::testing
