/*
 * Turns the marks of a game into plain text and passes it to the platform's share sheet.
 * ShareResult sends what BuildResultText returns, while ShareApp sends a localized invitation with
 * the store address. The heading comes from the static state of SingleplayerModeManager, so it
 * describes the game started last.
 */
#include "client/game/ShareHelper.h"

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

}  // namespace

std::string ShareHelper::BuildResultText(const std::vector<std::optional<WordSubmitResult>>& results) {
  std::string text;
  if (ModeManager::Current != nullptr && ModeManager::Current == SingleplayerModeManager::Instance) {
    text = SingleplayerModeManager::isDailyChallenge ? "Day " + std::to_string(SingleplayerModeManager::dayNo)
                                                     : "Level " + std::to_string(SingleplayerModeManager::levelNo);
    text += "\n";
  }
  // Without a first guess there is no width to draw with, so the text is the heading alone, or
  // empty after a match.
  if (results.empty() || !results.front()) return text;
  const int width = Utf16Length(results.front()->submitted);
  const bool highContrast = ThemeManager::Instance != nullptr && ThemeManager::Instance->HighContrastMarks();
  for (const auto& row : results) {
    for (int i = 0; i < width; ++i) {
      // A missing row, or one with fewer marks than the first guess has letters, is filled up with
      // unused squares: three marks at width 5 get two.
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
