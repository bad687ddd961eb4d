// Hard mode: every revealed hint must be used in later guesses. A guess that leaves one out is
// refused with a message naming it; the mode of a game is settled by its first guess; a hard-mode
// daily is marked in the statistics and the share text.
#include <gtest/gtest.h>

#include "client/game/ShareHelper.h"
#include "client/play/WordManagerRefs.h"
#include "client/persistence/PrefsManager.h"
#include "client/play/BoardManager.h"
#include "client/play/WordManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/words/LevelSaveData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "tests/client/support/GameFixture.h"
#include "tests/client/support/LadderWords.h"

namespace glimbo {
namespace {

class HardModeTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage();
    PrefsManager::MakeHelpPopUpShown();
    PrefsManager::SetNotificationPermissionAsked(true);
    // A later start would offer the rating panel over the game.
    PrefsManager::MakeAlreadyRated();
  }
  // Types the word and presses Enter; the row is refused or starts to turn.
  void Submit(const std::string& word) {
    Player().Type(word);
    Player().PressEnter();
  }
  void ClearRow() {
    for (int i = 0; i < 7; ++i) {
      Host().GetEngine().GetInput().QueueKey(Key::Backspace);
      Host().GetEngine().Step(1.0 / 60);
    }
  }
  bool RowEvaluated(int row) { return BoardManager::Instance->wordManagers.at(row)->result.has_value(); }
  size_t SavedDailyGuesses() { return PrefsManager::GetLevelSaveData("English", true, 5)->guesses.size(); }
  void SwitchHardMode() { ASSERT_TRUE(Player().Tap("SettingsPanel/Card/HardMode/Switch")); }
};

TEST_F(HardModeTest, AGuessThatLeavesAHintOutIsRefusedNamingItInThePlayersLanguage) {
  PrefsManager::SetHardMode(true);
  struct Case {
    const char* language;  // of the words
    const char* answer;
    const char* hint;
    const char* breach;
    const char* display;  // of the texts
    const char* message;
  };
  // plate against plant: p, l, a in place, t elsewhere. fikir against kilim: both i's in place.
  const Case cases[] = {
      {"English", "plant", "PLATE", "SLANT", "English", "1st letter must be P"},
      {"English", "plant", "PLATE", "PLANE", "English", "Guess must contain T"},
      {"English", "plant", "PLATE", "PLANE", "German", "Das Wort muss T enthalten"},
      {"English", "plant", "PLATE", "SLANT", "Spanish", "La 1.\u00aa letra debe ser P"},
      {"Turkish", "kilim", "F\u0130K\u0130R", "K\u0130BAR", "Turkish", "4. harf \u0130 olmal\u0131"},
  };
  int dayNo = 800;
  for (const Case& c : cases) {
    PrefsManager::SetSelectedLanguage(c.language);
    LocalizationManager::Instance->selectedLanguage = c.display;
    StartDailyChallenge(c.answer, ++dayNo);
    Player().Guess(c.hint);
    Submit(c.breach);
    EXPECT_EQ(LabelAt("Game/Message/Text"), c.message) << c.breach << " in " << c.display;
    // The row keeps its letters and waits for another word; nothing is saved.
    EXPECT_EQ(BoardManager::Instance->wordManagers.at(1)->GetWord(), c.breach);
    EXPECT_FALSE(RowEvaluated(1));
    EXPECT_EQ(PrefsManager::GetLevelSaveData(c.language, true, 5)->guesses.size(), 1u) << c.breach;
    ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));
  }
}

TEST_F(HardModeTest, AWordThatUsesEveryHintIsTakenAndAWordNotInTheDictionaryIsNotFoundFirst) {
  PrefsManager::SetHardMode(true);
  StartDailyChallenge("plant", 812);
  Player().Guess("PLATE");
  Submit("PLXTQ");
  EXPECT_EQ(LabelAt("Game/Message/Text"), "Word not found");
  ClearRow();
  Player().Guess("PLAIT");
  EXPECT_TRUE(RowEvaluated(1));
  Player().Guess("PLANT");
  Player().Wait(1);
  EXPECT_TRUE(IsShown("ResultPanel"));
  EXPECT_EQ(SavedDailyGuesses(), 3u);
}

TEST_F(HardModeTest, TheSwitchWaitsWhileTheGameOnScreenHasAGuess) {
  OpenLevel();
  // Before the first guess the game on screen takes the new mode, and says so in its top bar.
  ASSERT_TRUE(Player().Tap("Game/TopBar/SettingsButton"));
  SwitchHardMode();
  EXPECT_TRUE(PrefsManager::IsHardMode());
  ASSERT_TRUE(Player().Tap("SettingsPanel/Card/CloseButton"));
  EXPECT_TRUE(IsShown("Game/TopBar/HardModeBadge"));
  EXPECT_EQ(LabelAt("Game/TopBar/HardModeBadge"), "HARD MODE");

  Player().Guess(testing::WrongGuesses(1, 1)[0]);
  ASSERT_TRUE(Player().Tap("Game/TopBar/SettingsButton"));
  EXPECT_FALSE(
      Host().GetEngine().Root().Find("SettingsPanel/Card/HardMode/Switch")->GetComponent<Button>()->interactable());
  EXPECT_EQ(LabelAt("SettingsPanel/Card/HardModeHint"), "Can be changed once this game is over.");
  Player().Tap("SettingsPanel/Card/HardMode/Switch");
  EXPECT_TRUE(PrefsManager::IsHardMode());
  ASSERT_TRUE(Player().Tap("SettingsPanel/Card/CloseButton"));

  // Off the game screen the game waits with its mode, and the switch is free again.
  ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));
  ASSERT_TRUE(Player().Tap("MainMenu/SettingsButton"));
  EXPECT_EQ(LabelAt("SettingsPanel/Card/HardModeHint"), "Revealed hints must be used in later guesses.");
  SwitchHardMode();
  EXPECT_FALSE(PrefsManager::IsHardMode());
}

TEST_F(HardModeTest, AGameLeftHalfWayResumesInTheModeOfItsFirstGuess) {
  struct Case {
    bool firstGuessHard;
    bool taken;  // whether the guess that leaves the p out is taken after the resume
  };
  int dayNo = 900;
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    PrefsManager::SetHardMode(c.firstGuessHard);
    StartDailyChallenge("plant", ++dayNo);
    Player().Guess("PLATE");
    ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));
    EXPECT_EQ(PrefsManager::GetLevelSaveData("English", true, 5)->IsHardMode(), c.firstGuessHard);
    PrefsManager::SetHardMode(!c.firstGuessHard);
    Restart();
    Player().Wait(0.1);
    StartDailyChallenge("plant", dayNo);
    EXPECT_EQ(IsShown("Game/TopBar/HardModeBadge"), c.firstGuessHard);
    Player().Guess("SLANT");
    EXPECT_EQ(RowEvaluated(1), c.taken) << c.firstGuessHard;
    ASSERT_TRUE(Player().Tap("Game/TopBar/BackButton"));
  }
}

TEST_F(HardModeTest, AHardModeDailyIsMarkedInTheStatisticsAndTheShareText) {
  struct Case {
    bool hard;
    const char* date;
    const char* header;
    size_t hardModeDays;
  };
  const Case cases[] = {
      {false, "2024-03-05", "Glimbo Daily Challenge, day 812: 2/6", 0},
      {true, "2024-03-06", "Glimbo Daily Challenge, day 813: 2/6*", 1},
  };
  int dayNo = 811;
  for (const Case& c : cases) {
    PrefsManager::SetHardMode(c.hard);
    StartDailyChallenge("plant", ++dayNo, c.date);
    Player().Guess("PLATE");
    Player().Guess("PLANT");
    Player().Wait(1);
    const std::string shared = ShareHelper::BuildResultText(WordManagerRefs::Instance->GetResults());
    EXPECT_EQ(shared.substr(0, shared.find('\n')), c.header);
    EXPECT_EQ(PrefsManager::GetDailyChallengeHardModeDays("English").size(), c.hardModeDays);
    ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/StatsButton"));
    EXPECT_EQ(IsShown("StatsPanel/Card/HardModeGames"), c.hard);
    if (c.hard) {
      EXPECT_EQ(LabelAt("StatsPanel/Card/HardModeGames"), "1 PLAYED IN HARD MODE");
    }
    ASSERT_TRUE(Player().Tap("StatsPanel/Card/CloseButton"));
    ASSERT_TRUE(Player().Tap("ResultPanel/Card/Buttons/HomeButton"));
  }
  EXPECT_EQ(PrefsManager::GetDailyChallengeHardModeDays("English"), std::vector<std::string>{"2024-03-06"});
}

}  // namespace
}  // namespace glimbo
