/*
 * Writes preferences through the static calls and reads the raw settings store behind them, so
 * that key names, stored formats and defaults are pinned down, not just the round trip. Saved
 * progress depends on these exact strings: a renamed key or a changed format would fail here
 * before it lost a player's data. Some tests go the other way and plant raw values, to see how the
 * getters treat odd or damaged content.
 */
#include "client/persistence/PrefsManager.h"

#include <gtest/gtest.h>

#include "client/persistence/DailyStats.h"
#include "client/profile/PlayerAvatarData.h"
#include "client/words/LevelSaveData.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

// googletest builds a new fixture for each test, so each one gets its own TempPlatform and reaches
// the settings through it.
class PrefsManagerTest : public ::testing::Test {
 protected:
  SettingsStore& Store() { return platform.Settings(); }
  testing::TempPlatform platform;
};

TEST_F(PrefsManagerTest, AFreshInstallReadsTheDefaults) {
  // Nothing has been written yet, so each getter falls back by itself. The display language falls
  // back to the language passed in, while the selected language stays empty.
  EXPECT_EQ(PrefsManager::GetSelectedLanguage(), "");
  EXPECT_EQ(PrefsManager::GetDisplayLanguage("English"), "English");
  EXPECT_EQ(PrefsManager::GetCurrentTheme(), "Day");
  EXPECT_EQ(PrefsManager::GetSoundLevel(), 1.0f);
  EXPECT_FALSE(PrefsManager::IsAlreadyRated());
  EXPECT_FALSE(PrefsManager::IsHelpPopUpShown());
  EXPECT_FALSE(PrefsManager::IsNotificationPermissionAsked());
  EXPECT_EQ(PrefsManager::GetSessionCount(), 0);
  EXPECT_EQ(PrefsManager::GetLastCompletedDayNo("German"), 0);
  EXPECT_EQ(PrefsManager::GetSingleplayerLastCompletedLevel("German", 6), 0);
  EXPECT_EQ(PrefsManager::GetDailyStatsLastRecordedDay("German"), 0);
  EXPECT_FALSE(PrefsManager::IsNicknameSet());
  EXPECT_FALSE(PrefsManager::GetLevelSaveData("German", false, 5));
  EXPECT_FALSE(PrefsManager::GetPlayerAvatarData());
  EXPECT_TRUE(PrefsManager::GetDailyChallengeCompletedDays("German").empty());
}

TEST_F(PrefsManagerTest, EveryValueLivesUnderItsKey) {
  // The key for five letters carries no length, while other lengths add a suffix such as _6. Level
  // 12 and level 3 therefore sit side by side for the same language.
  PrefsManager::SetSinglePlayerLastCompletedLevel("English", 5, 12);
  PrefsManager::SetSinglePlayerLastCompletedLevel("English", 6, 3);
  PrefsManager::SetIsSingleplayerUnlocked("Turkish", 6, true);
  PrefsManager::SetLastCompletedDayNo("Spanish", 812);
  PrefsManager::SetDailyStatsLastRecordedDay("Spanish", 811);
  PrefsManager::SetNotificationPermissionAsked(true);
  // The daily flag picks the key ending in Daily, where the word length does not appear. A normal
  // level is keyed by its length instead, as in savedLevelEnglish4.
  PrefsManager::SaveLevelData("English", true, 5, LevelSaveData("hello", -1, 812));
  PrefsManager::SaveLevelData("English", false, 4, LevelSaveData("kiwi", 3, -1));
  PrefsManager::SetDailyChallengeCalendarFirstRecordedDayIfMissing("German", "2024-03-05");
  PrefsManager::IncreaseSessionCount();
  PrefsManager::IncreaseSessionCount();
  const struct {
    const char* key;
    int value;
  } ints[] = {{"singleplayerLastCompletedLevelEnglish", 12},
              {"singleplayerLastCompletedLevelEnglish_6", 3},
              {"isSingleplayerUnlockedTurkish_6", 1},
              {"lastCompletedDayNoSpanish", 812},
              {"dailyStatsLastRecordedDaySpanish", 811},
              {"notificationPermissionAsked", 1},
              {"sessionCount", 2}};
  // The fallback of -99 matches no expected value, so a missing key cannot pass as a stored one.
  for (const auto& entry : ints) EXPECT_EQ(Store().GetInt(entry.key, -99), entry.value) << entry.key;
  EXPECT_TRUE(Store().HasKey("savedLevelEnglishDaily"));
  EXPECT_TRUE(Store().HasKey("savedLevelEnglish4"));
  EXPECT_EQ(Store().GetString("dailyChallengeCalendarFirstRecordedDayGerman"), "2024-03-05");
  // Five letters are always unlocked, whatever the store holds.
  Store().SetInt("isSingleplayerUnlockedEnglish_5", 0);
  EXPECT_TRUE(PrefsManager::GetIsSingleplayerUnlocked("English", 5));
  // The flag is stored as 1 for true, and another non-zero value such as 2 does not count as set.
  Store().SetInt("notificationPermissionAsked", 2);
  EXPECT_FALSE(PrefsManager::IsNotificationPermissionAsked());
}

TEST_F(PrefsManagerTest, TheSavedGameIsStoredAsItsExactJson) {
  LevelSaveData save("hello", 12, -1);
  save.AddGuessAndResult("LEVEL", "12001");
  PrefsManager::SaveLevelData("English", false, 5, save);
  // Comparing the whole string also fixes the order of the fields. Each guess shares its index
  // with its entry in results, which has one digit per letter.
  EXPECT_EQ(Store().GetString("savedLevelEnglish5"),
            R"({"levelNo":12,"dayNo":-1,"word":"hello","guesses":["LEVEL"],"results":["12001"]})");
  const auto back = PrefsManager::GetLevelSaveData("English", false, 5);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->guesses, std::vector<std::string>{"LEVEL"});
  // A damaged record starts the level fresh instead of stopping the game.
  Store().SetString("savedLevelEnglish5", "{not json");
  EXPECT_FALSE(PrefsManager::GetLevelSaveData("English", false, 5));
}

TEST_F(PrefsManagerTest, DayListsAppendWithCommas) {
  // The first day is written without a leading comma, and the second is joined to it with one.
  PrefsManager::AddDailyChallengeCompletedDay("English", "2024-03-05");
  EXPECT_EQ(Store().GetString("dailyChallengeCompletedDaysEnglish"), "2024-03-05");
  PrefsManager::AddDailyChallengeCompletedDay("English", "2024-03-06");
  EXPECT_EQ(Store().GetString("dailyChallengeCompletedDaysEnglish"), "2024-03-05,2024-03-06");
  EXPECT_EQ(PrefsManager::GetDailyChallengeCompletedDaysAsSet("English").size(), 2u);
  PrefsManager::AddDailyChallengeFailedDay("English", "2024-03-07");
  EXPECT_EQ(PrefsManager::GetDailyChallengeFailedDays("English"), std::vector<std::string>{"2024-03-07"});
  PrefsManager::SetDailyChallengeFailedDays("English", std::vector<std::string>{});
  // An empty list is stored as an empty string. The fallback "x" shows that the key is still
  // there, since a removed key would return "x".
  EXPECT_EQ(Store().GetString("dailyChallengeFailedDaysEnglish", "x"), "");
}

TEST_F(PrefsManagerTest, TheUserIdIsMadeOnceFromTheServiceAlphabet) {
  // The first call creates the id and stores it, and the second must return that same id. If a
  // call made a new one, the player would change identity.
  const std::string id = PrefsManager::GetUserID();
  ASSERT_EQ(id.size(), 30u);
  EXPECT_EQ(id.find_first_not_of(PrefsManager::kUserIdAlphabet), std::string::npos);
  EXPECT_EQ(PrefsManager::GetUserID(), id);
  EXPECT_EQ(Store().GetString("userId"), id);
}

TEST_F(PrefsManagerTest, SoundLevelIsClampedAndStatsAndDatesHaveDefaults) {
  PrefsManager::SetSoundLevel(1.5f);
  // The fallback of -1 lies outside the range 0 to 1, so it cannot be mistaken for a clamped
  // level.
  EXPECT_EQ(Store().GetFloat("soundLevel", -1), 1.0f);
  PrefsManager::SetSoundLevel(-0.2f);
  EXPECT_EQ(Store().GetFloat("soundLevel", -1), 0.0f);

  // The result is dropped on purpose: asking for a language without a record is itself what writes
  // the zeroed record.
  PrefsManager::GetDailyStatsOfLanguage("Turkish");
  EXPECT_EQ(Store().GetString("dailyStatsTurkish"),
            R"({"winGuessCounts":[0,0,0,0,0,0,0],"gamesLost":0,"currentStreak":0,"maxStreak":0})");

  Engine engine(std::make_unique<FakeClock>());
  // With no first day recorded, the getter still returns a date, ten characters long like
  // 2024-03-05. Unlike the statistics above, reading it must not store it.
  const std::string today = PrefsManager::GetDailyChallengeCalendarFirstRecordedDay("Turkish");
  EXPECT_EQ(today.size(), 10u);
  EXPECT_FALSE(Store().HasKey("dailyChallengeCalendarFirstRecordedDayTurkish"));
}

TEST_F(PrefsManagerTest, TheAvatarIsKeptAsReceived) {
  const std::string json =
      R"({"version":"AvatarV1","extras":"","backgroundColor":"#8549CB","data":[{"key":"Bodies","value":"Body_3","color":"","extras":""}]})";
  PrefsManager::SetPlayerAvatarData(json);
  // The text is stored unchanged, not parsed and written out again, so it must match character for
  // character.
  EXPECT_EQ(Store().GetString("playerAvatar"), json);
  const auto avatar = PrefsManager::GetPlayerAvatarData();
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->backgroundColor, "#8549CB");
  // Empty fields are written out too, so the JSON has the same shape for an avatar without parts.
  EXPECT_EQ(PlayerAvatarData::ConvertToJson(PlayerAvatarData{}),
            R"({"version":"","extras":"","backgroundColor":"","data":[]})");
}

}  // namespace
}  // namespace glimbo
