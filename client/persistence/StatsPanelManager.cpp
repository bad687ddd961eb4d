#include "client/persistence/StatsPanelManager.h"

#include <algorithm>

#include "client/persistence/DailyStats.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/LanguageReferences.h"
#include "client/presentation/LocalizationManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {
constexpr int kGuesses = 6;
}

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
  const auto show = [](Text* label, TranslatedStatement statement, const std::string& value) {
    label->SetText(LocalizationManager::GetLocalizedText(statement, {value}));
  };
  show(totalPlayedStatsText, TranslatedStatement::StatsTotalPlayedUppercase, std::to_string(stats.GetTotalGamesPlayed()));
  show(winPercentageStatsText, TranslatedStatement::StatsWinPercentageUppercase, stats.GetWinPercentage());
  show(currentStreakStatsText, TranslatedStatement::StatsCurrentStreakUppercase, std::to_string(stats.GetCurrentStreak()));
  show(maxStreakStatsText, TranslatedStatement::StatsMaxStreakUppercase, std::to_string(stats.GetMaxStreak()));

  int most = 0;
  for (int guess = 1; guess <= kGuesses; ++guess) most = std::max(most, stats.GetCountOfGuess(guess));
  for (size_t i = 0; i < guessFillImages.size(); ++i) {
    const int count = stats.GetCountOfGuess(static_cast<int>(i) + 1);
    guessFillImages[i]->SetFillAmount(most == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(most));
    if (i < guessCountTexts.size()) guessCountTexts[i]->SetText(std::to_string(count));
  }
}

}  // namespace glimbo
