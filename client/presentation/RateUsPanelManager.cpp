/*
 * Runs the rating panel in two steps. CheckPanel opens it on the stars when the session count is
 * listed in popUpSessions and no rating was given yet. StarClicked stores the rating and enables
 * the rate button; RateClicked then goes to the store or switches to the review step.
 */
#include "client/presentation/RateUsPanelManager.h"

#include <algorithm>

#include "client/game/StoreHelper.h"
#include "client/persistence/PrefsManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace glimbo {

void RateUsPanelManager::CheckPanel() {
  if (PrefsManager::IsAlreadyRated()) return;
  const int session = PrefsManager::GetSessionCount();
  if (std::find(popUpSessions.begin(), popUpSessions.end(), session) != popUpSessions.end()) OpenPanel();
}

void RateUsPanelManager::OpenPanel() {
  Object().Show();
  ShowReviewStep(false);
}

void RateUsPanelManager::ShowReviewStep(bool review) {
  for (SceneObject* o : reviewActiveObjects) o->SetShown(review);
  for (SceneObject* o : reviewDeactivateObjects) o->SetShown(!review);
}

void RateUsPanelManager::StarClicked(int starRating) {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  rateButton->SetInteractable(true);
  selectedStarRating = starRating;
  for (size_t i = 0; i < starImages.size(); ++i) {
    // Images count from 0 and ratings from 1: a rating of 3 lights images 0, 1 and 2.
    const bool lit = static_cast<int>(i) < starRating;
    starImages[i]->SetPicture(lit ? starActiveSprite : starInactiveSprite);
    starImages[i]->SetColor(lit ? starActiveColor : starInactiveColor);
  }
}

void RateUsPanelManager::RateClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  // Recorded before the branch, so a low rating also stops CheckPanel from opening the panel
  // again.
  PrefsManager::MakeAlreadyRated();
  // The comparison is strict: with the default of 3, four stars lead to the store and three to the
  // review step.
  if (selectedStarRating > goToStoreIfStarRatingGreaterThan) {
    StoreHelper::GoToStorePage();
    Object().Hide();
  } else {
    ShowReviewStep(true);
  }
}

void RateUsPanelManager::SendClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

void RateUsPanelManager::CloseClicked() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

}  // namespace glimbo
