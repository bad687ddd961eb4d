/*
 * Draws the menu button of one word length and starts its next level on a tap. Refresh picks one
 * of three faces from the ladder and the stored unlock flag, fills the labels, then shows the
 * parts that belong to that face. OnButtonClicked tests the same two conditions afresh rather than
 * relying on the last Refresh.
 */
#include "client/game/SingleplayerButton.h"

#include "client/game/LevelUnlockManager.h"
#include "client/game/SingleplayerMenuManager.h"
#include "client/game/SingleplayerModeManager.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/Localization.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "client/words/LevelsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace glimbo {
namespace {
// Index 0 of a ladder is not a level: a list of that entry alone (a missing or empty ladder
// file) has nothing to play.
bool HasLevels(const std::vector<std::string>& ladder) { return ladder.size() > 1; }
}  // namespace

int SingleplayerButton::CompletedPercentage(int completed, int levelCount) {
  // A ladder of one entry has no levels: it counts as not started rather than dividing by 0.
  if (levelCount <= 0) return 0;
  // Multiplying first, in 64 bits, keeps the fraction and avoids int overflow. The division rounds
  // down: 199 of 200 gives 99, so 100 appears only when the whole ladder is done.
  return static_cast<int>(100LL * completed / levelCount);
}

void SingleplayerButton::Refresh() {
  const std::string language = PrefsManager::GetSelectedLanguage();
  const auto levels = LevelsManager::Instance->GetLevelsOfLanguage(language, letterCount);
  enum class Face { Available, Locked, NotAvailable };
  // The ladder is tested before the flag, so an unlocked length without levels still shows as not
  // available.
  const Face face = !HasLevels(levels)                                               ? Face::NotAvailable
                    : PrefsManager::GetIsSingleplayerUnlocked(language, letterCount) ? Face::Available
                                                                                     : Face::Locked;
  // A list of 501 entries holds 500 levels. The cast comes before the subtraction, so an empty
  // list gives -1, which the tests for a positive count catch, and not a huge unsigned number.
  const int levelCount = static_cast<int>(levels.size()) - 1;
  const int completed = PrefsManager::GetSingleplayerLastCompletedLevel(language, letterCount);
  const int remaining = LevelUnlockManager::Instance->GetRemainingLevelToUnlock(letterCount);

  activatedButtonText->UpdateText({std::to_string(letterCount)});
  lockedButtonText->UpdateText({std::to_string(letterCount)});
  activatedButtonDescriptionText->UpdateText({std::to_string(completed), std::to_string(levelCount),
                                              std::to_string(CompletedPercentage(completed, levelCount))});
  lockedButtonDescriptionText->UpdateText({std::to_string(remaining)});
  notAvailableDescriptionText->UpdateText({});
  // The cast to float avoids integer division: 50 of 200 gives 0.25, not 0.
  completedSlider->SetValueWithoutNotify(levelCount > 0 ? static_cast<float>(completed) / levelCount : 0.0f);

  activatedButton->SetShown(face == Face::Available);
  // The locked button serves two faces; the lock image and the description below tell them apart.
  lockedButton->SetShown(face != Face::Available);
  lockImage->Object().SetShown(face == Face::Locked);
  completedSlider->Object().SetShown(face == Face::Available);
  activatedButtonDescriptionText->Object().SetShown(face == Face::Available);
  lockedButtonDescriptionText->Object().SetShown(face == Face::Locked);
  notAvailableDescriptionText->Object().SetShown(face == Face::NotAvailable);
}

void SingleplayerButton::OnButtonClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  const std::string language = PrefsManager::GetSelectedLanguage();
  if (!PrefsManager::GetIsSingleplayerUnlocked(language, letterCount)) return;
  // A length without levels has nothing to start: keep the menu rather than close onto nothing.
  if (!HasLevels(LevelsManager::Instance->GetLevelsOfLanguage(language, letterCount))) return;
  SingleplayerModeManager::Instance->GetNextLevelAndStartGame(letterCount);
  SingleplayerMenuManager::Instance->ClosePanel();
}

}  // namespace glimbo
