/*
 * Plays the singleplayer side as a player would, with typed guesses, keys and taps, then checks
 * three places: the labels on screen, what PrefsManager and DailyStats have stored, and the
 * analytics file. Ladder levels start through OpenLevel() and take their words from LadderWords.h,
 * while daily challenges name their answer and day number. Guesses turn over many frames, so a
 * test must let time pass with Wait() before it reads the result panel. The share text tests play
 * nothing: they build rows by hand and set the static fields of ModeManager and
 * SingleplayerModeManager that the text is made from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/game/ModeManager.h"
#include "client/game/ShareHelper.h"
#include "client/game/SingleplayerButton.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/multiplayer/MultiplayerModeManager.h"
#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/play/BoardManager.h"
#include "client/play/WordManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/words/LevelSaveData.h"
#include "client/words/LevelsManager.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/platform/ShareSheet.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"

namespace glimbo {
namespace {

// Each test begins in the main menu with a language chosen and the help pop-up marked as already
// shown. Tests that finish a daily also mark the notification question as asked, since it would
// otherwise come up after the first one.
class SingleplayerTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage();
    PrefsManager::MakeHelpPopUpShown();
  }
  // Returns the whole analytics file, or an empty string when there is none. A check that an event
  // is absent would therefore pass on a missing file too, so the tests pair it with a check that
  // some event is present.
  std::string PlatformEvents() {
    std::ifstream in(Folder() / "platform_analytics.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A row holds a result only once its guess has been taken, so letters that are merely typed do
  // not count. Rows are numbered from 0.
  bool RowEvaluated(int row) { return BoardManager::Instance->wordManagers.at(row)->result.has_value(); }
};

// Two wrong guesses and then the answer win level 1, which must raise the stored progress from 0
// to 1. A ladder win offers only the way on: no second try and no sharing, which belongs to the
// daily.
TEST_F(SingleplayerTest, AWonLevelAdvancesTheLadderAndOffersTheNextLevel) {
  OpenLevel();
  const auto wrong = testing::WrongGuesses(1, 2);
  Player().Guess(wrong[0]);
  Player().Guess(wrong[1]);
  Player().Guess(testing::AnswerOfLevel(1));
  Player().Wait(1);
  EXPECT_TRUE(IsShown("ResultPanel"));
  EXPECT_EQ(LabelAt("ResultPanel/Card/CompleteText"), "Level 1\nCompleted");
  EXPECT_TRUE(IsShown("ResultPanel/Card/Buttons/ContinueButton"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/TryAgainButton"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/ShareButton"));
  EXPECT_EQ(PrefsManager::GetSingleplayerLastCompletedLevel("English", 5), 1);
  EXPECT_EQ(ModeManager::CurrentResult, GameResult::Win);

  // Enter continues, as the button does.
  Host().GetEngine().GetInput().QueueKey(Key::Enter);
  // The wait covers the change to the next board. Level 2 must begin with its first row unjudged,
  // so nothing of the won game is carried over.
  Player().Wait(0.8);
  EXPECT_FALSE(IsShown("ResultPanel"));
  EXPECT_EQ(SingleplayerModeManager::levelNo, 2);
  EXPECT_EQ(LabelAt("Game/TopBar/LevelText"), "LEVEL 2");
  EXPECT_FALSE(RowEvaluated(0));
}

// Six wrong guesses fill the board. The stored progress stays at 0, which is why the second try is
// level 1 again.
TEST_F(SingleplayerTest, ALostLevelOffersTheSameLevelAgainOnAFreshBoard) {
  OpenLevel();
  for (const std::string& guess : testing::WrongGuesses(1, 6)) Player().Guess(guess);
  Player().Wait(1);
  EXPECT_TRUE(IsShown("ResultPanel"));
  EXPECT_EQ(LabelAt("ResultPanel/Card/CompleteText"), "Level 1\nFailed");
  EXPECT_TRUE(IsShown("ResultPanel/Card/Buttons/TryAgainButton"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/ContinueButton"));
  EXPECT_EQ(PrefsManager::GetSingleplayerLastCompletedLevel("English", 5), 0);

  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/TryAgainButton"));
  Player().Wait(0.8);
  EXPECT_EQ(SingleplayerModeManager::levelNo, 1);
  // All six rows were judged a moment ago, so one left over from the lost game would show here.
  for (int row = 0; row < 6; ++row) EXPECT_FALSE(RowEvaluated(row)) << row;
}

TEST_F(SingleplayerTest, ALevelLeftAfterThreeGuessesResumesWithThem) {
  OpenLevel();
  for (const std::string& guess : testing::WrongGuesses(1, 3)) Player().Guess(guess);
  ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));
  EXPECT_TRUE(IsShown("MainMenu"));
  // The restart drops everything held in memory, so the three rows can only come back from the
  // saved game.
  Restart();
  OpenLevel();
  Player().Wait(1);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(RowEvaluated(row)) << row;
  // The index counts from 0: with rows 0 to 2 played, 3 is the fourth row, where the next guess
  // goes.
  EXPECT_EQ(BoardManager::Instance->ActiveRowIndex(), 3);
}

TEST_F(SingleplayerTest, ADailyChallengeWonInFourGuessesRecordsFourAndTheDay) {
  // The first finished daily challenge asks about notifications; that has its own tests.
  PrefsManager::SetNotificationPermissionAsked(true);
  StartDailyChallenge("plant", 812);
  for (const char* guess : {"HOUSE", "BRICK", "WORLD"}) Player().Guess(guess);
  Player().Guess("PLANT");
  Player().Wait(1);
  // The statistics are asked by the number of guesses, counted from 1, not by the row index: PLANT
  // stands in row 3 and is counted under 4.
  EXPECT_EQ(DailyStats::GetDailyStats("English").GetCountOfGuess(4), 1);
  EXPECT_EQ(PrefsManager::GetDailyChallengeCompletedDaysAsString("English"), "2024-03-05");
  EXPECT_EQ(PrefsManager::GetLastCompletedDayNo("English"), 812);
  EXPECT_EQ(LabelAt("ResultPanel/Card/CompleteText"), "Daily Challenge\nCompleted");
  EXPECT_TRUE(IsShown("ResultPanel/Card/Buttons/ShareButton"));
  EXPECT_FALSE(IsShown("ResultPanel/Card/Buttons/ContinueButton"));

  ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/ShareButton"));
  ASSERT_EQ(Host().Share().RecordedShares().size(), 1u);
  // Only the first line is compared here, as the grid has its own tests. Should there be no line
  // break, find() gives npos and substr() returns the whole text, so the comparison still holds
  // good.
  const std::string shared = Host().Share().RecordedShares()[0];
  EXPECT_EQ(shared.substr(0, shared.find('\n')), "Glimbo Daily Challenge, day 812: 4/6");
  // The copy is confirmed by a short message.
  Player().Wait(0.3);
  EXPECT_EQ(LabelAt("CopiedToast/Text"), "\u2713 Copied");
  // The label can be read while the toast is still transparent, so its opacity is checked as well:
  // after 0.3 seconds it must be almost fully visible.
  EXPECT_GT(Host().GetEngine().Root().Find("CopiedToast")->GetComponent<CanvasGroup>()->alpha(), 0.9f);
}

// The shared grid is in the player's colours: orange and blue squares with high-contrast marks.
TEST_F(SingleplayerTest, TheSharedGridSpeaksTheMarksInUse) {
  using Mark = WordSubmitResult::Result;
  // One judged row of three marks and one row never played. The unplayed row has no length of its
  // own, yet it must come out three white squares wide, like the judged one. No game is started,
  // and the expected text has no header line above the grid.
  const std::vector<std::optional<WordSubmitResult>> board = {
      WordSubmitResult({Mark::NoOccurance, Mark::AnotherSpot, Mark::Correct}, "abc", true, false), std::nullopt};
  struct Case {
    bool highContrast;
    const char* text;
  };
  // The marks read black, yellow, green in the usual colours and black, blue, orange with high
  // contrast. Only the two hint colours change; the squares for a missing letter and an unplayed
  // row stay as they are.
  for (const Case c : {Case{false, "\u2B1B\U0001F7E8\U0001F7E9\n\u2B1C\u2B1C\u2B1C\n"},
                       Case{true, "\u2B1B\U0001F7E6\U0001F7E7\n\u2B1C\u2B1C\u2B1C\n"}}) {
    ThemeManager::Instance->SetHighContrastMarks(c.highContrast);
    EXPECT_EQ(ShareHelper::BuildResultText(board), c.text) << c.highContrast;
  }
}

// Between the winning Enter and the end of the turn the row is still on screen and keys still
// arrive. A second Enter must not submit the word again, and Backspace or a letter must not change
// it.
TEST_F(SingleplayerTest, AWinningGuessCountsOnceAndItsRowTakesNoMoreKeys) {
  PrefsManager::SetNotificationPermissionAsked(true);
  StartDailyChallenge("plant", 812);
  Player().Guess("HOUSE");
  Player().Type("PLANT");
  Input& input = Host().GetEngine().GetInput();
  // Each key gets a frame of its own, so the second Enter is handled after the first has already
  // submitted the row, not together with it.
  input.QueueKey(Key::Enter);
  Host().GetEngine().Step(1.0 / 60);
  // While the winning row turns: Enter once more, then Backspace and a letter.
  input.QueueKey(Key::Enter);
  Host().GetEngine().Step(1.0 / 60);
  input.QueueKey(Key::Backspace);
  Host().GetEngine().Step(1.0 / 60);
  Player().Type("X");
  EXPECT_EQ(BoardManager::Instance->wordManagers.at(1)->GetWord(), "PLANT");
  Player().Wait(2);

  // A win counted twice would show in any of these: a third saved guess, a repeated date, a count
  // of 2, or a second event. The search for that event starts one character past the first match,
  // so it cannot find the same one again.
  EXPECT_EQ(PrefsManager::GetLevelSaveData("English", true, 5)->guesses, (std::vector<std::string>{"HOUSE", "PLANT"}));
  EXPECT_EQ(PrefsManager::GetDailyChallengeCompletedDaysAsString("English"), "2024-03-05");
  EXPECT_EQ(DailyStats::GetDailyStats("English").GetCountOfGuess(2), 1);
  const std::string events = PlatformEvents();
  const auto first = events.find("\"daily_game_won\"");
  ASSERT_NE(first, std::string::npos) << events;
  EXPECT_EQ(events.find("\"daily_game_won\"", first + 1), std::string::npos) << events;
  EXPECT_FALSE(RowEvaluated(2));
}

TEST_F(SingleplayerTest, ALostDailyShowsTheAnswerAndGuessesInTheLanguagesCapitals) {
  struct Case {
    const char* language;
    const char* answer;
    const char* shown;
  };
  const Case cases[] = {
      {"Turkish", "verim", "VER\u0130M"}, {"Turkish", "k\u0131l\u0131\u00e7", "KILI\u00c7"},
      {"English", "civil", "CIVIL"},      {"German", "liebe", "LIEBE"},
      {"Spanish", "libro", "LIBRO"},      {"Spanish", "acido", "\u00c1CIDO"},
  };
  PrefsManager::SetNotificationPermissionAsked(true);
  int dayNo = 800;
  for (const Case& c : cases) {
    PrefsManager::SetSelectedLanguage(c.language);
    // Five wrong guesses are already played; the sixth loses.
    const auto wrong = testing::WrongGuesses(1, 6, 5, c.language);
    // The save carries the same answer and day number as the challenge started below, 801 for the
    // first case, so that game resumes with five rows filled and a single guess ends it. The marks
    // are all written as 0, because only the letters are read back.
    LevelSaveData save(c.answer, -1, ++dayNo);
    for (int i = 0; i < 5; ++i) save.AddGuessAndResult(wrong[i], "00000");
    PrefsManager::SaveLevelData(c.language, true, 5, save);
    StartDailyChallenge(c.answer, dayNo);
    Player().Guess(wrong[5]);
    Player().Wait(1);
    ASSERT_TRUE(IsShown("ResultPanel")) << c.answer;
    const std::string sentence = LabelAt("ResultPanel/Card/CompleteText");
    EXPECT_NE(sentence.find(c.shown), std::string::npos) << c.language << ": " << sentence;
    // The grid's first row spells the first guess as it was typed.
    std::string firstRow;
    // The grid's cells are numbered row by row, so cells 0 to 4 are the first guess.
    for (int cell = 0; cell < 5; ++cell)
      firstRow += LabelAt("ResultPanel/Card/PlayerResult/Grid/Cell_" + std::to_string(cell) + "/Letter");
    EXPECT_EQ(firstRow, wrong[0]) << c.language;
    ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  }
}

TEST_F(SingleplayerTest, TheShareTextNamesTheGameAndItsScoreInThePlayersLanguageOverTheGrid) {
  // In the result strings 0 is a letter not in the word, 1 a letter in another spot and 2 a letter
  // in place. So 21022 for plate against plant becomes green, yellow, black, green, green.
  auto records =
      WordSubmitResult::ConvertStringArrayToWordSubmitResult({"crane", "plate", "plant"}, {"01002", "21022", "22222"});
  std::vector<std::optional<WordSubmitResult>> won(records.begin(), records.end());
  // Growing the list to six adds three empty rows, which are written as white squares. The score
  // is still 3, the row that solved the word.
  won.resize(6);
  SingleplayerModeManager::isDailyChallenge = true;
  SingleplayerModeManager::dayNo = 812;
  ModeManager::Current = SingleplayerModeManager::Instance;
  EXPECT_EQ(ShareHelper::BuildResultText(won),
            "Glimbo Daily Challenge, day 812: 3/6\n"
            "\u2B1B\U0001F7E8\u2B1B\u2B1B\U0001F7E9\n"
            "\U0001F7E9\U0001F7E8\u2B1B\U0001F7E9\U0001F7E9\n"
            "\U0001F7E9\U0001F7E9\U0001F7E9\U0001F7E9\U0001F7E9\n"
            "\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\n"
            "\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\n"
            "\u2B1C\u2B1C\u2B1C\u2B1C\u2B1C\n");

  // Six judged rows and none of them all 2, so the score is X instead of a number.
  const auto wrong = WordSubmitResult::ConvertStringArrayToWordSubmitResult(
      {"crane", "plate", "slate", "stone", "shine", "spine"}, {"01002", "21020", "01020", "00010", "10000", "11000"});
  const std::vector<std::optional<WordSubmitResult>> lost(wrong.begin(), wrong.end());
  struct Case {
    const char* language;
    ModeManager* mode;
    bool daily;
    const std::vector<std::optional<WordSubmitResult>>& rows;
    const char* header;
  };
  ModeManager* match = MainMenuManager::Instance->multiplayerModeManager;
  // Each case changes the language together with the kind of game. The day number 812 is still set
  // from above and appears only in the daily header; the level and letter count set below appear
  // only in the ladder header.
  const Case cases[] = {
      {"Turkish", SingleplayerModeManager::Instance, true, lost, "Glimbo G\u00fcnl\u00fck Bulmaca, 812. g\u00fcn: X/6"},
      {"German", SingleplayerModeManager::Instance, false, won, "Glimbo Level 12, 5 Buchstaben: 3/6"},
      {"Spanish", match, false, won, "Glimbo partida en l\u00ednea: 3/6"},
      {"English", match, false, lost, "Glimbo online match: X/6"},
  };
  SingleplayerModeManager::levelNo = 12;
  SingleplayerModeManager::letterCount = 5;
  for (const Case& c : cases) {
    LocalizationManager::Instance->selectedLanguage = c.language;
    ModeManager::Current = c.mode;
    SingleplayerModeManager::isDailyChallenge = c.daily;
    const std::string text = ShareHelper::BuildResultText(c.rows);
    EXPECT_EQ(text.substr(0, text.find('\n')), c.header) << c.language;
  }
}

TEST_F(SingleplayerTest, TheLevelMenuShowsProgressLocksAndTheDroppedFraction) {
  // The fraction is dropped, not rounded: 2 of 3 is 66.7 and gives 66, 113 of 200 is 56.5 and
  // gives 56. A ladder with no levels gives 0 instead of dividing by zero.
  EXPECT_EQ(SingleplayerButton::CompletedPercentage(2, 3), 66);
  EXPECT_EQ(SingleplayerButton::CompletedPercentage(113, 200), 56);
  EXPECT_EQ(SingleplayerButton::CompletedPercentage(53, 100), 53);
  EXPECT_EQ(SingleplayerButton::CompletedPercentage(75, 300), 25);
  EXPECT_EQ(SingleplayerButton::CompletedPercentage(0, 0), 0);

  PrefsManager::SetSinglePlayerLastCompletedLevel("English", 5, 37);
  ASSERT_TRUE(Player().Tap("MainMenu/SingleplayerButton"));
  EXPECT_TRUE(IsShown("LevelMenu/Button_5/Activated"));
  // 37 of 500 is 7.4 percent, shown as 7. The 13 levels remaining for the four-letter ladder put
  // its unlocking at 50 completed five-letter levels.
  EXPECT_EQ(LabelAt("LevelMenu/Button_5/Activated/Progress"), "37/500 (7% Completed)");
  EXPECT_TRUE(IsShown("LevelMenu/Button_4/Locked/Hint"));
  EXPECT_EQ(LabelAt("LevelMenu/Button_4/Locked/Hint"), "Play 5 Letter Words to Unlock (13 Levels Remaining).");
  // A locked length plays the tap and keeps the menu open.
  ASSERT_TRUE(Player().Tap("LevelMenu/Button_4"));
  EXPECT_TRUE(IsShown("LevelMenu"));
}

TEST_F(SingleplayerTest, ALadderWithoutLevelsIsNotOffered) {
  // A ladder file that is missing or empty leaves only the unused entry before level 1.
  LevelsManager::Instance->SetLevels("English", 5, std::make_shared<std::vector<std::string>>(1, ""));
  ASSERT_TRUE(Player().Tap("MainMenu/SingleplayerButton"));
  EXPECT_FALSE(IsShown("LevelMenu/Button_5/Activated"));
  // A locked button can say two things. Here it must say that the ladder is not available and hide
  // the lock, since no amount of play would open it.
  EXPECT_TRUE(IsShown("LevelMenu/Button_5/Locked/NotAvailable"));
  EXPECT_FALSE(IsShown("LevelMenu/Button_5/Locked/Lock"));
  ASSERT_TRUE(Player().Tap("LevelMenu/Button_5"));
  EXPECT_TRUE(IsShown("LevelMenu"));
  EXPECT_FALSE(IsShown("Game"));
  EXPECT_FALSE(IsShown("FullscreenPopUp"));
}

TEST_F(SingleplayerTest, AFinishedLadderSaysNewLevelsAreComingOverTheMenu) {
  // Entry 0 of the list is unused, so the number of the last level is the size less one.
  const int last = static_cast<int>(LevelsManager::Instance->GetLevelsOfLanguage("English", 5).size()) - 1;
  PrefsManager::SetSinglePlayerLastCompletedLevel("English", 5, last);
  ASSERT_TRUE(Player().Tap("MainMenu/SingleplayerButton"));
  ASSERT_TRUE(Player().Tap("LevelMenu/Button_5"));
  EXPECT_TRUE(IsShown("MainMenu"));
  EXPECT_FALSE(IsShown("Game"));
  EXPECT_TRUE(IsShown("FullscreenPopUp"));
  EXPECT_EQ(LabelAt("FullscreenPopUp/Card/Message"), "New levels coming soon...");
}

TEST_F(SingleplayerTest, EventsBeforeTheAnalyticsCheckAreDroppedAndLaterOnesLogged) {
  Restart();  // a fresh run: the check has not answered before the first frame
  MainMenuManager::Instance->Close();
  // The level is started by direct calls, with no frame run since the restart, so its start event
  // comes before the check has answered. The wait that follows runs the frames in which the answer
  // arrives, and the win is then logged.
  SingleplayerModeManager::Instance->GetNextLevelAndStartGame(5);
  Player().Wait(0.8);
  Player().Guess(testing::AnswerOfLevel(1));
  Player().Wait(1);
  const std::string events = PlatformEvents();
  EXPECT_EQ(events.find("\"level_game_started\""), std::string::npos) << events;
  // The text searched for ends with the parameters and leaves the outer object open, so further
  // fields may follow. The order of the fields up to there is fixed by it.
  EXPECT_NE(
      events.find("{\"name\":\"level_game_won\",\"params\":{\"level\":1,\"letter_count\":5,\"lang\":\"English\"}"),
      std::string::npos)
      << events;
}

}  // namespace
}  // namespace glimbo
