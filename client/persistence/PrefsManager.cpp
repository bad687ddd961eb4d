/*
 * Reads and writes the player's saved state as separate keys in the platform's settings store:
 * numbers, switches kept as 0 or 1, plain texts, and records kept as JSON text. A method typically
 * builds its key from a fixed stem and the language, then makes a store call with a default for a
 * value not yet written. The per-language lists of days share one text format through DayList and
 * differ by key. Daily statistics and saved games are converted by their own types, and text that
 * fails to convert is logged and treated as a fresh start. GetUserID and GetDailyStatsOfLanguage
 * also write, because they create a value that is missing.
 */
#include "client/persistence/PrefsManager.h"

#include <algorithm>

#include "client/persistence/DailyStats.h"
#include "client/persistence/TimeHelper.h"
#include "client/profile/PlayerAvatarData.h"
#include "client/words/LevelSaveData.h"
#include "client/words/SelectedLanguage.h"
#include "common/SecureRandom.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"

namespace glimbo {
namespace {

// The store behind the reads and writes below. The selected language is the exception: it goes
// through SelectedLanguage.
SettingsStore& Store() { return Platform::Settings(); }

// Marks a first recorded day that was never written.
constexpr const char* kMissingDate = "-1";

// A list of dates stored as one text, the dates joined by "," without spaces: the daily
// challenges won and lost in a language are both kept this way.
class DayList {
 public:
  // The key is the list's whole identity. An instance holds no dates itself, so a temporary one
  // per call is enough and two with the same key see the same list.
  explicit DayList(std::string key) : key_(std::move(key)) {}

  std::string Text() const { return Store().GetString(key_, ""); }
  // Splits the text at its commas, in stored order: "a,b" gives "a" and then "b". Nothing is
  // trimmed or checked, so a space after a comma would become part of the date.
  std::vector<std::string> Days() const {
    const std::string text = Text();
    std::vector<std::string> days;
    // Without this exit an empty text would come back as one empty date instead of no days.
    if (text.empty()) return days;
    size_t start = 0;
    while (true) {
      const size_t comma = text.find(',', start);
      // For the last date comma is npos, and npos - start is still at least as long as what
      // remains, so substr takes the rest of the text. The end test has to come after this line or
      // the last date would be dropped.
      days.push_back(text.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return days;
  }
  // Drops repeated dates and sorts the rest as text, for callers that ask whether a day is in the
  // list. Days() keeps both the order and the repeats.
  std::set<std::string> DaySet() const {
    const auto days = Days();
    return {days.begin(), days.end()};
  }
  void Set(const std::string& text) const { Store().SetString(key_, text); }
  // Replaces the whole list. A comma goes before every date but the first, so Days() reads back
  // the same dates; an empty vector stores an empty text, which reads back as no days. A date must
  // not contain a comma itself.
  void Set(const std::vector<std::string>& days) const {
    std::string text;
    for (size_t i = 0; i < days.size(); ++i) text += (i > 0 ? "," : "") + days[i];
    Set(text);
  }
  // Appends without looking for the date first, so adding the same day twice keeps it twice in
  // Days() and in any count made from it. The caller must add a day once. The first date is stored
  // bare, since a leading comma would read back as an empty date.
  void Add(const std::string& date) const {
    const std::string old = Text();
    Set(old.empty() ? date : old + "," + date);
  }

 private:
  std::string key_;
};

}  // namespace

// The selected language is kept by SelectedLanguage, while the display language below has its own
// key here, so setting one leaves the other as it was.
std::string PrefsManager::GetSelectedLanguage(const std::string& defaultValue) {
  return SelectedLanguage::Get(defaultValue);
}
void PrefsManager::SetSelectedLanguage(const std::string& language) { SelectedLanguage::Set(language); }
std::string PrefsManager::GetDisplayLanguage(const std::string& defaultValue) {
  return Store().GetString("displayLanguage", defaultValue);
}
void PrefsManager::SetDisplayLanguage(const std::string& language) { Store().SetString("displayLanguage", language); }

// The key builders fix where existing players' values are found. A changed stem or suffix would
// make saved values read as their defaults.
std::string PrefsManager::GetLastCompletedDayNoPrefName(const std::string& language) {
  return "lastCompletedDayNo" + language;
}
// 0 stands for no completed day yet. The statistics panel compares this number with today's
// challenge to tell whether today's is done.
int PrefsManager::GetLastCompletedDayNo(const std::string& language) {
  return Store().GetInt(GetLastCompletedDayNoPrefName(language), 0);
}
void PrefsManager::SetLastCompletedDayNo(const std::string& language, int dayNo) {
  Store().SetInt(GetLastCompletedDayNoPrefName(language), dayNo);
}

// Language and word length are both part of the key: "English" with 6 letters gives
// "isSingleplayerUnlockedEnglish_6".
std::string PrefsManager::GetSingleplayerIsUnlockedPrefName(const std::string& language, int letterCount) {
  return "isSingleplayerUnlocked" + language + "_" + std::to_string(letterCount);
}
bool PrefsManager::GetIsSingleplayerUnlocked(const std::string& language, int letterCount) {
  // Five-letter words are open from the start and the store is not asked, so a lock written for
  // length 5 has no effect on this answer.
  if (letterCount == 5) return true;
  return Store().GetInt(GetSingleplayerIsUnlockedPrefName(language, letterCount), 0) > 0;
}
void PrefsManager::SetIsSingleplayerUnlocked(const std::string& language, int letterCount, bool unlocked) {
  Store().SetInt(GetSingleplayerIsUnlockedPrefName(language, letterCount), unlocked ? 1 : 0);
}

// Five-letter progress has no length suffix and the other lengths do: "English" gives
// "singleplayerLastCompletedLevelEnglish" for 5 and "singleplayerLastCompletedLevelEnglish_6" for
// 6. Reader and writer both build the key here, so they agree on this exception.
std::string PrefsManager::GetSingleplayerLastCompletedLevelPrefName(const std::string& language, int wordLength) {
  const std::string stem = "singleplayerLastCompletedLevel" + language;
  return wordLength == 5 ? stem : stem + "_" + std::to_string(wordLength);
}
// Returns 0 while no level of this length has been completed.
int PrefsManager::GetSingleplayerLastCompletedLevel(const std::string& language, int wordLength) {
  return Store().GetInt(GetSingleplayerLastCompletedLevelPrefName(language, wordLength), 0);
}
void PrefsManager::SetSinglePlayerLastCompletedLevel(const std::string& language, int wordLength, int level) {
  Store().SetInt(GetSingleplayerLastCompletedLevelPrefName(language, wordLength), level);
}

std::string PrefsManager::GetNickname() { return Store().GetString("nickname", ""); }
// An empty nickname counts as not set, so storing "" has the same effect here as never having
// stored one.
bool PrefsManager::IsNicknameSet() { return !GetNickname().empty(); }
void PrefsManager::SetNickname(const std::string& nickname) { Store().SetString("nickname", nickname); }

// Creates the identifier on the first call and stores it, so later calls return the same one. An
// empty stored text counts as missing and is replaced.
std::string PrefsManager::GetUserID() {
  if (Store().GetString("userId", "").empty()) {
    // The identifier is the player's credential towards the game service: drawn from the
    // kernel's unguessable source, in the service's alphabet and length.
    Store().SetString("userId", SecureRandom::Text(kUserIdAlphabet, kUserIdLength));
  }
  return Store().GetString("userId", "");
}

// Reads the count and writes it back one higher; the first call finds the default 0 and stores 1.
void PrefsManager::IncreaseSessionCount() { Store().SetInt("sessionCount", GetSessionCount() + 1); }
int PrefsManager::GetSessionCount() { return Store().GetInt("sessionCount", 0); }
// A missing value reads as -1, which like 0 means not rated; any positive number means rated.
bool PrefsManager::IsAlreadyRated() { return Store().GetInt("alreadyRated", -1) > 0; }
void PrefsManager::MakeAlreadyRated() { Store().SetInt("alreadyRated", 1); }
bool PrefsManager::IsHelpPopUpShown() { return Store().GetInt("helpPopUpShown", 0) > 0; }
void PrefsManager::MakeHelpPopUpShown() { Store().SetInt("helpPopUpShown", 1); }

// Returns a copy of the stored record, so changes to it last only if they are passed to
// SaveDailyStats.
DailyStats PrefsManager::GetDailyStatsOfLanguage(const std::string& language) {
  const std::string key = "dailyStats" + language;
  // A language without a record gets an empty one stored first. Otherwise the empty default text
  // would reach ConvertFromJson, which throws on text that is not a record, and a new player would
  // be logged as having damaged statistics.
  if (!Store().HasKey(key)) SaveDailyStats(DailyStats{}, language);
  try {
    return DailyStats::ConvertFromJson(Store().GetString(key, ""));
  } catch (const std::exception& error) {
    // Only this class writes the key; a damaged text starts a fresh record rather than losing the game.
    Log::Error("Daily statistics of " + language + " cannot be read: " + error.what());
    // The damaged text stays in the store until the next SaveDailyStats for this language
    // overwrites it.
    return DailyStats{};
  }
}
void PrefsManager::SaveDailyStats(const DailyStats& stats, const std::string& language) {
  Store().SetString("dailyStats" + language, DailyStats::ConvertToJson(stats));
}
// The day number has its own key beside the record, so saving the statistics does not move it;
// both have to be written when a day is recorded.
void PrefsManager::SetDailyStatsLastRecordedDay(const std::string& language, int dayNo) {
  Store().SetInt("dailyStatsLastRecordedDay" + language, dayNo);
}
int PrefsManager::GetDailyStatsLastRecordedDay(const std::string& language) {
  return Store().GetInt("dailyStatsLastRecordedDay" + language, 0);
}

std::string PrefsManager::GetDailyChallengeCalendarFirstRecordedDayPrefName(const std::string& language) {
  return "dailyChallengeCalendarFirstRecordedDay" + language;
}
// Without a stored day the answer is today's date. It is not written back, so the answer moves on
// with the calendar until one of the setters below stores a day.
std::string PrefsManager::GetDailyChallengeCalendarFirstRecordedDay(const std::string& language) {
  const std::string key = GetDailyChallengeCalendarFirstRecordedDayPrefName(language);
  return Store().HasKey(key) ? Store().GetString(key, "") : TimeHelper::GetNowYearMonthDay();
}
// Keeps the earliest call's date: once a day is stored, later calls change nothing. A key that is
// absent and one holding the missing marker both count as not written.
void PrefsManager::SetDailyChallengeCalendarFirstRecordedDayIfMissing(const std::string& language,
                                                                      const std::string& date) {
  const std::string key = GetDailyChallengeCalendarFirstRecordedDayPrefName(language);
  if (Store().GetString(key, kMissingDate) == kMissingDate) Store().SetString(key, date);
}
// Overwrites whatever day is stored, unlike the method above.
void PrefsManager::SetDailyChallengeCalendarFirstRecordedDay(const std::string& language, const std::string& date) {
  Store().SetString(GetDailyChallengeCalendarFirstRecordedDayPrefName(language), date);
}

std::string PrefsManager::GetDailyChallengeCompletedDaysPrefName(const std::string& language) {
  return "dailyChallengeCompletedDays" + language;
}
std::vector<std::string> PrefsManager::GetDailyChallengeCompletedDays(const std::string& language) {
  return DayList(GetDailyChallengeCompletedDaysPrefName(language)).Days();
}
std::set<std::string> PrefsManager::GetDailyChallengeCompletedDaysAsSet(const std::string& language) {
  return DayList(GetDailyChallengeCompletedDaysPrefName(language)).DaySet();
}
std::string PrefsManager::GetDailyChallengeCompletedDaysAsString(const std::string& language) {
  return DayList(GetDailyChallengeCompletedDaysPrefName(language)).Text();
}
// Replaces the list rather than adding to it; AddDailyChallengeCompletedDay extends it.
void PrefsManager::SetDailyChallengeCompletedDays(const std::string& language, const std::vector<std::string>& days) {
  DayList(GetDailyChallengeCompletedDaysPrefName(language)).Set(days);
}
// Stores the text as given, so it must already be dates joined by "," without spaces, the form
// GetDailyChallengeCompletedDaysAsString returns.
void PrefsManager::SetDailyChallengeCompletedDays(const std::string& language, const std::string& days) {
  DayList(GetDailyChallengeCompletedDaysPrefName(language)).Set(days);
}
void PrefsManager::AddDailyChallengeCompletedDay(const std::string& language, const std::string& date) {
  DayList(GetDailyChallengeCompletedDaysPrefName(language)).Add(date);
}

// The failed days mirror the completed days under their own key. Nothing here keeps a date out of
// both lists, so callers decide which one a day belongs to.
std::string PrefsManager::GetDailyChallengeFailedDaysPrefName(const std::string& language) {
  return "dailyChallengeFailedDays" + language;
}
std::vector<std::string> PrefsManager::GetDailyChallengeFailedDays(const std::string& language) {
  return DayList(GetDailyChallengeFailedDaysPrefName(language)).Days();
}
std::set<std::string> PrefsManager::GetDailyChallengeFailedDaysAsSet(const std::string& language) {
  return DayList(GetDailyChallengeFailedDaysPrefName(language)).DaySet();
}
std::string PrefsManager::GetDailyChallengeFailedDaysAsString(const std::string& language) {
  return DayList(GetDailyChallengeFailedDaysPrefName(language)).Text();
}
void PrefsManager::SetDailyChallengeFailedDays(const std::string& language, const std::vector<std::string>& days) {
  DayList(GetDailyChallengeFailedDaysPrefName(language)).Set(days);
}
void PrefsManager::SetDailyChallengeFailedDays(const std::string& language, const std::string& days) {
  DayList(GetDailyChallengeFailedDaysPrefName(language)).Set(days);
}
void PrefsManager::AddDailyChallengeFailedDay(const std::string& language, const std::string& date) {
  DayList(GetDailyChallengeFailedDaysPrefName(language)).Add(date);
}

std::string PrefsManager::GetDailyChallengeHardModeDaysPrefName(const std::string& language) {
  return "dailyChallengeHardModeDays" + language;
}
// Returned as a list with repeats kept, because the statistics panel shows its size as the number
// of hard mode games.
std::vector<std::string> PrefsManager::GetDailyChallengeHardModeDays(const std::string& language) {
  return DayList(GetDailyChallengeHardModeDaysPrefName(language)).Days();
}
void PrefsManager::AddDailyChallengeHardModeDay(const std::string& language, const std::string& date) {
  DayList(GetDailyChallengeHardModeDaysPrefName(language)).Add(date);
}

std::string PrefsManager::GetDailyChallengeLateDaysPrefName(const std::string& language) {
  return "dailyChallengeLateDays" + language;
}
std::set<std::string> PrefsManager::GetDailyChallengeLateDaysAsSet(const std::string& language) {
  return DayList(GetDailyChallengeLateDaysPrefName(language)).DaySet();
}
void PrefsManager::AddDailyChallengeLateDay(const std::string& language, const std::string& date) {
  DayList(GetDailyChallengeLateDaysPrefName(language)).Add(date);
}

bool PrefsManager::IsNotificationPermissionAsked() { return Store().GetInt("notificationPermissionAsked", 0) == 1; }
void PrefsManager::SetNotificationPermissionAsked(bool asked) {
  Store().SetInt("notificationPermissionAsked", asked ? 1 : 0);
}

// "Day" is the theme until the player's choice is stored. Names are not checked on either side.
std::string PrefsManager::GetCurrentTheme() { return Store().GetString("currentTheme", "Day"); }
void PrefsManager::SetCurrentTheme(const std::string& theme) { Store().SetString("currentTheme", theme); }
bool PrefsManager::IsHighContrastMarks() { return Store().GetInt("highContrastMarks", 0) == 1; }
void PrefsManager::SetHighContrastMarks(bool on) { Store().SetInt("highContrastMarks", on ? 1 : 0); }
bool PrefsManager::IsHardMode() { return Store().GetInt("hardMode", 0) == 1; }
void PrefsManager::SetHardMode(bool on) { Store().SetInt("hardMode", on ? 1 : 0); }

// A daily game ignores letterCount, so a language has one daily slot: "savedLevelEnglishDaily",
// against "savedLevelEnglish6" for a six-letter level. Saving again under the same slot replaces
// the earlier game.
std::string PrefsManager::GetSaveLevelDataPrefName(const std::string& language, bool isDaily, int letterCount) {
  return "savedLevel" + language + (isDaily ? std::string("Daily") : std::to_string(letterCount));
}
void PrefsManager::SaveLevelData(const std::string& language, bool isDaily, int letterCount,
                                 const LevelSaveData& data) {
  Store().SetString(GetSaveLevelDataPrefName(language, isDaily, letterCount), LevelSaveData::ConvertToJson(data));
}
namespace {
// Shared by the level and archive readers. A missing key and an empty text both mean no saved
// game; unreadable text is logged and gives the same answer, so callers have one case to handle.
std::optional<LevelSaveData> ReadSavedGame(const std::string& key) {
  const std::string text = Store().GetString(key, "");
  if (text.empty()) return std::nullopt;
  try {
    return LevelSaveData::ConvertFromJson(text);
  } catch (const std::exception& error) {
    // A saved game that cannot be read starts the level fresh instead of stopping the game.
    Log::Error("Saved game cannot be read: " + std::string(error.what()));
    return std::nullopt;
  }
}
}  // namespace

std::optional<LevelSaveData> PrefsManager::GetLevelSaveData(const std::string& language, bool isDaily,
                                                            int letterCount) {
  return ReadSavedGame(GetSaveLevelDataPrefName(language, isDaily, letterCount));
}

// The archive game has its own slot, so playing a past day does not overwrite today's daily game
// or a level in progress.
void PrefsManager::SaveArchiveGame(const std::string& language, const LevelSaveData& data) {
  Store().SetString("savedLevel" + language + "Archive", LevelSaveData::ConvertToJson(data));
}
std::optional<LevelSaveData> PrefsManager::GetArchiveGame(const std::string& language) {
  return ReadSavedGame("savedLevel" + language + "Archive");
}

// Empty until an avatar has been stored, which lets the caller tell no choice from a stored one.
std::optional<PlayerAvatarData> PrefsManager::GetPlayerAvatarData() {
  if (!Store().HasKey("playerAvatar")) return std::nullopt;
  return PlayerAvatarData::ConvertFromJson(Store().GetString("playerAvatar", ""));
}
// Writes the text unchanged, so it must be in the form PlayerAvatarData::ConvertFromJson reads.
// The overload below converts a record and ends here.
void PrefsManager::SetPlayerAvatarData(const std::string& json) { Store().SetString("playerAvatar", json); }
void PrefsManager::SetPlayerAvatarData(const PlayerAvatarData& data) {
  SetPlayerAvatarData(PlayerAvatarData::ConvertToJson(data));
}

float PrefsManager::GetSoundLevel() { return Store().GetFloat("soundLevel", 1.0f); }
// Limits the level to 0 to 1 before storing: 1.4 is kept as 1 and -0.2 as 0. An unset level reads
// as 1, full volume.
void PrefsManager::SetSoundLevel(float level) { Store().SetFloat("soundLevel", std::clamp(level, 0.0f, 1.0f)); }

}  // namespace glimbo
