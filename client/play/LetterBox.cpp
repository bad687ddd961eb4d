/*
 * Puts letters and marks on a two-sided tile and starts its animations. BindLetter writes both
 * sides, BindResult colours only the back, and UpdateVisibleSide picks the side to show from the
 * rotation. The clips come from LetterBoxReferences::Instance, which must be set before a tile
 * animates.
 */
#include "client/play/LetterBox.h"

#include "client/play/LetterBoxReferences.h"
#include "client/play/MarkThemeKeys.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

void ShowIfDifferent(SceneObject* side, bool shown) {
  if (side != nullptr && side->IsShown() != shown) side->SetShown(shown);
}

}  // namespace

void LetterBox::SetVisibility(bool visible) {
  isVisible = visible;
  // Only the alpha changes. The object itself stays shown, so WordManager still counts an
  // invisible tile among its active boxes.
  canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void LetterBox::PlayStartAnimation() { anim->Play(LetterBoxReferences::Instance->appearAnimation); }

void LetterBox::SetScaleOfFrontAndBack(float scale) {
  frontContainer->Rect().SetLocalScale({scale, scale, 1});
  backContainer->Rect().SetLocalScale({scale, scale, 1});
}

void LetterBox::BindLetter(const std::string& letter) {
  currentLetter = letter;
  frontLetter->SetText(letter);
  backLetter->SetText(letter);
  anim->Play(LetterBoxReferences::Instance->scaleUpAnimation);
}

void LetterBox::BindResult(WordSubmitResult::Result result, bool playAnim) {
  const MarkThemeKeys keys = ThemeKeysOfMark(result);
  // A value without theme keys leaves the back's colours as they are.
  if (keys.face != nullptr) {
    backThemeImageColor->UpdateComponentWithDataKey(keys.face);
    backLetterThemeText->UpdateComponentWithDataKey(keys.letter);
  }
  if (playAnim) anim->Play(LetterBoxReferences::Instance->rotateAnimation);
  UpdateVisibleSide();
}

void LetterBox::UnbindLetter() {
  currentLetter.clear();
  frontLetter->SetText("");
  backLetter->SetText("");
}

void LetterBox::UpdateVisibleSide() {
  const float y = Rect().WorldEulerY();
  // The back counts as facing from 90 to 270 degrees, both ends included: 180 shows the back, 0
  // and 300 show the front.
  const bool backFaces = y >= 90 && y <= 270;
  ShowIfDifferent(frontContainer, !backFaces);
  ShowIfDifferent(backContainer, backFaces);
}

}  // namespace glimbo
