/*
 * Checks how progress through the five-letter ladder opens the other word lengths, and how word
 * ladders are kept by language and length. The fixture tests store a last completed level through
 * PrefsManager's static calls and then ask the unlock manager, so the two share state through the
 * preferences rather than by passing values. The LevelsManager tests use no fixture: each builds
 * its own object and fills it by SetLevels or from the content directory.
 */
#include <gtest/gtest.h>

#include "client/game/LevelUnlockManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/words/LevelsManager.h"
#include "engine/core/Log.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

class LevelsTest : public ::testing::Test {
 protected:
  // The remaining-level queries take no language, so the selected one must match the "English"
  // under which the tests store progress.
  void SetUp() override { PrefsManager::SetSelectedLanguage("English"); }
  // Declared before unlocks, so it is constructed first and destroyed last.
  testing::TempPlatform platform;
  LevelUnlockManager unlocks;
};

TEST_F(LevelsTest, EachLadderUnlocksTheMomentItsFiveLetterLevelIsReached) {
  struct Step {
    int completed;
    bool four, six, seven;
  };
  // Each pair straddles a threshold: 49/50 for four letters, 199/200 for six, 499/500 for seven.
  // The steps must rise, because an unlock stays in the preferences and would spoil a later, lower
  // step.
  const Step steps[] = {{49, false, false, false}, {50, true, false, false}, {199, true, false, false},
                        {200, true, true, false},  {499, true, true, false}, {500, true, true, true}};
  for (const Step& step : steps) {
    PrefsManager::SetSinglePlayerLastCompletedLevel("English", 5, step.completed);
    unlocks.CheckLevelUnlock("English");
    EXPECT_EQ(PrefsManager::GetIsSingleplayerUnlocked("English", 4), step.four) << step.completed;
    EXPECT_EQ(PrefsManager::GetIsSingleplayerUnlocked("English", 6), step.six) << step.completed;
    EXPECT_EQ(PrefsManager::GetIsSingleplayerUnlocked("English", 7), step.seven) << step.completed;
  }
  // Unlocking is one-way, and languages are separate.
  PrefsManager::SetSinglePlayerLastCompletedLevel("English", 5, 0);
  unlocks.CheckLevelUnlock("English");
  EXPECT_TRUE(PrefsManager::GetIsSingleplayerUnlocked("English", 7));
  EXPECT_FALSE(PrefsManager::GetIsSingleplayerUnlocked("German", 4));
}

TEST_F(LevelsTest, RemainingLevelsToUnlockAndUndefinedLengths) {
  // With 37 levels done, the thresholds 50, 200 and 500 leave 13, 163 and 463.
  PrefsManager::SetSinglePlayerLastCompletedLevel("English", 5, 37);
  EXPECT_EQ(unlocks.GetRemainingLevelToUnlock(4), 13);
  EXPECT_EQ(unlocks.GetRemainingLevelToUnlock(6), 163);
  EXPECT_EQ(unlocks.GetRemainingLevelToUnlock(7), 463);
  LogCapture log;
  EXPECT_EQ(unlocks.GetRequiredLevelToUnlock(8), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Undefined letterCount: 8"));
}

TEST(LevelsManager, LaddersByLanguageAndLength) {
  LevelsManager levels;
  // The blank first entry makes the index equal the level number: "garden" is level 1.
  auto six = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"", "garden", "planet"});
  levels.SetLevels("English", 6, six);
  EXPECT_EQ(levels.GetLevelsOfLanguage("English", 6), *six);
  EXPECT_TRUE(levels.GetLevelsOfLanguage("English", 5).empty());
  EXPECT_TRUE(levels.GetLevelsOfLanguage("English", 9).empty());
  EXPECT_TRUE(levels.GetLevelsOfLanguage("Klingon", 6).empty());
  // The ladder holds the list itself, not a copy.
  six->push_back("silver");
  EXPECT_EQ(levels.GetLevelsOfLanguage("English", 6).size(), 4u);

  LogCapture log;
  levels.SetLevels("Klingon", 5, six);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown language: Klingon"));
}

TEST(LevelsManager, ShippedLaddersHaveTheirLevelsFromIndexOne) {
  LevelsManager levels;
  levels.LoadLadders(GLIMBO_CONTENT_DIR);
  const auto english = levels.GetLevelsOfLanguage("English", 5);
  // At least 501 entries are the blank one and levels 1 to 500, enough to reach the seven-letter
  // threshold. The assertion also guards the indexing below.
  ASSERT_GT(english.size(), 500u);
  EXPECT_EQ(english[0], "");
  EXPECT_EQ(english[1].size(), 5u);
}

}  // namespace
}  // namespace glimbo
