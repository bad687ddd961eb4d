/*
 * Fills the statistics panel from the selected language's daily record each time it is opened.
 * UpdatePanel writes the four figures, then the hard mode line, then sizes and colours the bars
 * against the most frequent winning guess. Today's bar is found by matching the menu's current
 * challenge with the last completed day and the saved daily game, so MainMenuManager's instance
 * must exist before the panel is filled.
 */
#include "client/persistence/StatsPanelManager.h"

#include <algorithm>

#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/MainMenuManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/words/LevelSaveData.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {
// Guesses 1 to 6 set the scale of the bars. A bar for a higher guess would not be counted in it
// and could grow past full length.
constexpr int kGuesses = 6;
// These are theme data keys, not colours: the theme components on bars and labels look them up.
constexpr const char* kBarKey = "stats_bar_fill";
constexpr const char* kEmptyBarKey = "stats_bar_bg";
constexpr const char* kTodayBarKey = "stats_bar_today";
constexpr const char* kCountKey = "stats_bar_text";
constexpr const char* kTodayCountKey = "stats_bar_today_text";

// The guess that won today's challenge, or 0 while it is not won. Today's challenge is the one
// the menu last received; the saved daily game of that day holds the guesses that won it.
int TodaysWinningGuess(const std::string& language) {
  const auto& today = MainMenuManager::Instance->dailyChallengeData;
  // The day must be completed before the saved game is used, because the same slot also holds a
  // game still in progress.
  if (!today || PrefsManager::GetLastCompletedDayNo(language) != today->day_no) return 0;
  const auto game = PrefsManager::GetLevelSaveData(language, true, PrefsManager::kDailyWordLength);
  // The slot may still hold another day's game, so its day is checked too. The winning guess is
  // the last one, so four saved guesses give 4.
  return game && game->dayNo == today->day_no ? static_cast<int>(game->guesses.size()) : 0;
}

}  // namespace

void StatsPanelManager::OpenPanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Show();
  UpdatePanel();
}

void StatsPanelManager::ClosePanel() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

void StatsPanelManager::UpdatePanel() {
  const std::string language = PrefsManager::GetSelectedLanguage();
  languageImage->SetPicture(LanguageReferences::Instance->GetLanguageShadowedSprite(language).value_or(""));
  const DailyStats& stats = DailyStats::GetDailyStats(language);
  // Each statement reads "value\ncaption": the value goes to the figure's large line.
  const auto show = [this](size_t figure, Text* label, TranslatedStatement statement, const std::string& value) {
    const std::string text = LocalizationManager::GetLocalizedText(statement, {value});
    // "12\nPlayed" puts "12" in the large line and "Played" in the caption. With no line break the
    // whole text goes to the large line and the caption is emptied.
    const size_t lineEnd = text.find('\n');
    label->SetText(text.substr(0, lineEnd));
    if (figure < figureCaptionTexts.size())
      figureCaptionTexts[figure]->SetText(lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
  };
  show(0, totalPlayedStatsText, TranslatedStatement::StatsTotalPlayedUppercase,
       std::to_string(stats.GetTotalGamesPlayed()));
  show(1, winPercentageStatsText, TranslatedStatement::StatsWinPercentageUppercase, stats.GetWinPercentage());
  show(2, currentStreakStatsText, TranslatedStatement::StatsCurrentStreakUppercase,
       std::to_string(stats.GetCurrentStreak()));
  show(3, maxStreakStatsText, TranslatedStatement::StatsMaxStreakUppercase, std::to_string(stats.GetMaxStreak()));
  const size_t hardModeGames = PrefsManager::GetDailyChallengeHardModeDays(language).size();
  hardModeGamesText->Object().SetShown(hardModeGames > 0);
  hardModeGamesText->SetText(LocalizationManager::GetLocalizedText(TranslatedStatement::StatsHardModeGames_X,
                                                                   {std::to_string(hardModeGames)}));

  // Stays 0 when nothing has been won, which the share below checks before dividing.
  int most = 0;
  for (int guess = 1; guess <= kGuesses; ++guess) most = std::max(most, stats.GetCountOfGuess(guess));
  const int todaysGuess = TodaysWinningGuess(language);
  for (size_t i = 0; i < guessFillImages.size(); ++i) {
    const int count = stats.GetCountOfGuess(static_cast<int>(i) + 1);
    const bool today = static_cast<int>(i) + 1 == todaysGuess;
    SceneObject& bar = guessFillImages[i]->Object();
    const float track = bar.Parent() != nullptr ? bar.Parent()->Rect().Width() : 0;
    // The sliver is minBarWidth as a fraction of the track, at most 1. A bar without a parent or
    // with a zero-width track gets none, which avoids dividing by zero.
    const float sliver = track > 0 ? std::min(1.0f, minBarWidth / track) : 0;
    const float share = most == 0 ? 0 : static_cast<float>(count) / static_cast<float>(most);
    // The share fills what the sliver leaves. On a track 280 wide with minBarWidth 28, the sliver
    // is 0.1; a count of 3 against a largest of 6 reaches 0.1 + 0.9 * 0.5 = 0.55, and a count of 0
    // stays at 0.1.
    bar.Rect().SetAnchors({0, 0}, {sliver + (1 - sliver) * share, 1});
    if (auto* colour = bar.GetComponent<ThemeImageColor>()) {
      // Today's colour is tested first, so it wins over the filled and empty ones.
      colour->UpdateComponentWithDataKey(today ? kTodayBarKey : count > 0 ? kBarKey : kEmptyBarKey);
    }
    // With fewer labels than bars, the remaining bars are still sized and coloured.
    if (i >= guessCountTexts.size()) continue;
    guessCountTexts[i]->SetText(std::to_string(count));
    if (auto* ink = guessCountTexts[i]->Object().GetComponent<ThemeTextColor>()) {
      ink->UpdateComponentWithDataKey(today ? kTodayCountKey : kCountKey);
    }
  }
}

}  // namespace glimbo
