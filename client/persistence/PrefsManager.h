#pragma once
// Every piece of the player's persistent state, read and written straight through the
// settings store (no cache of its own). This is the one place that knows the keys, their
// encodings and their defaults; per-language keys end in the language name.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace glimbo {

// Forward declarations are enough for the signatures below, even for results returned by value or
// in std::optional, but a source file that calls those methods needs the full type from its own
// header.
struct DailyStats;
struct LevelSaveData;
struct PlayerAvatarData;

class PrefsManager {
 public:
  // The caller chooses what stands for "no language stored yet"; without an argument that is an
  // empty text.
  static std::string GetSelectedLanguage(const std::string& defaultValue = "");
  static void SetSelectedLanguage(const std::string& language);
  static std::string GetDisplayLanguage(const std::string& defaultValue = "");
  static void SetDisplayLanguage(const std::string& language);

  static int GetLastCompletedDayNo(const std::string& language);
  static void SetLastCompletedDayNo(const std::string& language, int dayNo);

  static bool GetIsSingleplayerUnlocked(const std::string& language, int letterCount);
  static void SetIsSingleplayerUnlocked(const std::string& language, int letterCount, bool unlocked);
  static int GetSingleplayerLastCompletedLevel(const std::string& language, int wordLength);
  // Stores the level without comparing it with the old one, so passing a lower number moves the
  // progress back.
  static void SetSinglePlayerLastCompletedLevel(const std::string& language, int wordLength, int level);

  static std::string GetNickname();
  static bool IsNicknameSet();
  static void SetNickname(const std::string& nickname);
  static std::string GetUserID();

  static void IncreaseSessionCount();
  static int GetSessionCount();
  static bool IsAlreadyRated();
  static void MakeAlreadyRated();
  static bool IsHelpPopUpShown();
  static void MakeHelpPopUpShown();

  // The result is a copy: changes made to it last only once they are handed to SaveDailyStats with
  // the same language.
  static DailyStats GetDailyStatsOfLanguage(const std::string& language);
  static void SaveDailyStats(const DailyStats& stats, const std::string& language);
  static void SetDailyStatsLastRecordedDay(const std::string& language, int dayNo);
  static int GetDailyStatsLastRecordedDay(const std::string& language);

  static std::string GetDailyChallengeCalendarFirstRecordedDay(const std::string& language);
  static void SetDailyChallengeCalendarFirstRecordedDayIfMissing(const std::string& language, const std::string& date);
  static void SetDailyChallengeCalendarFirstRecordedDay(const std::string& language, const std::string& date);

  // Three views of one stored text: the vector and the string keep the order in which days were
  // added, and the set suits looking up single dates.
  static std::vector<std::string> GetDailyChallengeCompletedDays(const std::string& language);
  static std::set<std::string> GetDailyChallengeCompletedDaysAsSet(const std::string& language);
  static std::string GetDailyChallengeCompletedDaysAsString(const std::string& language);
  // Both overloads replace the whole list; to keep the earlier days, use the Add method instead.
  static void SetDailyChallengeCompletedDays(const std::string& language, const std::vector<std::string>& days);
  static void SetDailyChallengeCompletedDays(const std::string& language, const std::string& days);
  static void AddDailyChallengeCompletedDay(const std::string& language, const std::string& date);

  static std::vector<std::string> GetDailyChallengeFailedDays(const std::string& language);
  static std::set<std::string> GetDailyChallengeFailedDaysAsSet(const std::string& language);
  static std::string GetDailyChallengeFailedDaysAsString(const std::string& language);
  static void SetDailyChallengeFailedDays(const std::string& language, const std::vector<std::string>& days);
  static void SetDailyChallengeFailedDays(const std::string& language, const std::string& days);
  static void AddDailyChallengeFailedDay(const std::string& language, const std::string& date);
  // The dates of the daily challenges that entered the statistics played in hard mode
  // ("dailyChallengeHardModeDays" + language, joined like the days above).
  static std::vector<std::string> GetDailyChallengeHardModeDays(const std::string& language);
  static void AddDailyChallengeHardModeDay(const std::string& language, const std::string& date);
  // The dates of the past days whose word was played to its end from the calendar's archive
  // ("dailyChallengeLateDays" + language, joined like the days above).
  static std::set<std::string> GetDailyChallengeLateDaysAsSet(const std::string& language);
  static void AddDailyChallengeLateDay(const std::string& language, const std::string& date);

  static bool IsNotificationPermissionAsked();
  // Passing false makes the next check see the question as not yet asked.
  static void SetNotificationPermissionAsked(bool asked);

  static std::string GetCurrentTheme();
  static void SetCurrentTheme(const std::string& theme);
  // Colour-blind safe mark colours instead of the green and gold ("highContrastMarks", 0 or 1).
  static bool IsHighContrastMarks();
  static void SetHighContrastMarks(bool on);
  // Hard mode for the games started from now on ("hardMode", 0 or 1); a game keeps the mode
  // of its first guess.
  static bool IsHardMode();
  static void SetHardMode(bool on);

  static void SaveLevelData(const std::string& language, bool isDaily, int letterCount, const LevelSaveData& data);
  static std::optional<LevelSaveData> GetLevelSaveData(const std::string& language, bool isDaily, int letterCount);
  // The archive's game in progress, one per language ("savedLevel" + language + "Archive").
  static void SaveArchiveGame(const std::string& language, const LevelSaveData& data);
  static std::optional<LevelSaveData> GetArchiveGame(const std::string& language);

  static std::optional<PlayerAvatarData> GetPlayerAvatarData();
  static void SetPlayerAvatarData(const std::string& json);
  static void SetPlayerAvatarData(const PlayerAvatarData& data);

  static float GetSoundLevel();
  static void SetSoundLevel(float level);

  // A daily challenge is a five-letter word: its game in progress is kept under that length.
  static constexpr int kDailyWordLength = 5;
  // The alphabet and length of the player's identifier towards the game service.
  static constexpr const char* kUserIdAlphabet = "abcdefghijklmnopqrstuwxvyz0123456789";
  // The alphabet has 36 symbols, so 30 of them allow 36^30 identifiers, about 155 bits if the
  // symbols are equally likely. Changing either constant affects only identifiers drawn later,
  // since a stored one is kept.
  static constexpr int kUserIdLength = 30;

 private:
  // The key names of the per-language, per-length and per-slot values.
  static std::string GetLastCompletedDayNoPrefName(const std::string& language);
  static std::string GetSingleplayerIsUnlockedPrefName(const std::string& language, int letterCount);
  static std::string GetSingleplayerLastCompletedLevelPrefName(const std::string& language, int wordLength);
  static std::string GetDailyChallengeCalendarFirstRecordedDayPrefName(const std::string& language);
  static std::string GetDailyChallengeCompletedDaysPrefName(const std::string& language);
  static std::string GetDailyChallengeFailedDaysPrefName(const std::string& language);
  static std::string GetDailyChallengeHardModeDaysPrefName(const std::string& language);
  static std::string GetDailyChallengeLateDaysPrefName(const std::string& language);
  static std::string GetSaveLevelDataPrefName(const std::string& language, bool isDaily, int letterCount);
};

}  // namespace glimbo
