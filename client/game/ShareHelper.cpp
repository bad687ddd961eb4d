#include "client/game/ShareHelper.h"

#include <algorithm>

#include "client/game/ModeManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/game/StoreHelper.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/ThemeManager.h"
#include "common/Utf16.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ShareSheet.h"

namespace glimbo {
namespace {

// With high-contrast marks the shared grid speaks the player's colours: orange for the right
// spot, blue for another spot.
const char* Square(Mark mark, bool highContrast) {
  switch (mark) {
    case Mark::NoOccurance:
      return "\u2B1B";
    case Mark::AnotherSpot:
      return highContrast ? "\U0001F7E6" : "\U0001F7E8";
    case Mark::Correct:
      return highContrast ? "\U0001F7E7" : "\U0001F7E9";
  }
  // Reached only by a value outside the three marks, which then counts as no occurrence.
  return "\u2B1B";
}
constexpr const char* kUnusedSquare = "\u2B1C";

// The guesses it took, "1" to "6", or "X" for a game not won: the row of the first all-correct
// guess.
std::string Score(const std::vector<std::optional<WordSubmitResult>>& results) {
  for (size_t row = 0; row < results.size(); ++row) {
    const auto& result = results[row];
    if (result && !result->results.empty() &&
        std::all_of(result->results.begin(), result->results.end(), [](Mark mark) { return mark == Mark::Correct; }))
      return std::to_string(row + 1);
  }
  return "X";
}

// Ends the first line of a game played in hard mode, after its score: "4/6*".
constexpr const char* kHardModeMark = "*";

// The first line, in the player's language: the game, which game and its score.
std::string Header(const std::vector<std::optional<WordSubmitResult>>& results) {
  if (ModeManager::Current == nullptr) return "";
  const std::string score = Score(results);
  if (ModeManager::Current == SingleplayerModeManager::Instance) {
    const std::string hardMode = SingleplayerModeManager::saveData.IsHardMode() ? kHardModeMark : "";
    if (SingleplayerModeManager::isDailyChallenge) {
      return LocalizationManager::GetLocalizedText(TranslatedStatement::ShareDaily_X_Score_X,
                                                   {std::to_string(SingleplayerModeManager::dayNo), score}) +
             hardMode;
    }
    return LocalizationManager::GetLocalizedText(TranslatedStatement::ShareLevel_X_Letters_X_Score_X,
                                                 {std::to_string(SingleplayerModeManager::levelNo),
                                                  std::to_string(SingleplayerModeManager::letterCount), score}) +
           hardMode;
  }
  return LocalizationManager::GetLocalizedText(TranslatedStatement::ShareMatch_Score_X, {score});
}

}  // namespace

std::string ShareHelper::BuildResultText(const std::vector<std::optional<WordSubmitResult>>& results) {
  std::string text = Header(results);
  if (!text.empty()) text += "\n";
  if (results.empty() || !results.front()) return text;
  const int width = Utf16Length(results.front()->submitted);
  const bool highContrast = ThemeManager::Instance != nullptr && ThemeManager::Instance->HighContrastMarks();
  for (const auto& row : results) {
    for (int i = 0; i < width; ++i) {
      text += row && i < static_cast<int>(row->results.size()) ? Square(row->results[i], highContrast) : kUnusedSquare;
    }
    text += "\n";
  }
  return text;
}

void ShareHelper::ShareResult(const std::vector<std::optional<WordSubmitResult>>& results) {
  Platform::Share().Share(BuildResultText(results));
}

void ShareHelper::ShareApp() {
  Platform::Share().Share(LocalizationManager::GetLocalizedText(TranslatedStatement::ShareTheAppText),
                          StoreHelper::GetStoreUrl());
}

}  // namespace glimbo
