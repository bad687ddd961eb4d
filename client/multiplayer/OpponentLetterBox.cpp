/*
 * Marks or clears a card by setting its turn, then derives the visible face from that angle alone,
 * so a direct change and a running animation go through the same check.
 */
#include "client/multiplayer/OpponentLetterBox.h"

#include <cmath>

#include "client/play/MarkThemeKeys.h"
#include "client/presentation/ThemeImageColor.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {
namespace {

// LateUpdate leads here as well, so the shown state is written only when it changes.
void ShowIfDifferent(SceneObject& face, bool shown) {
  if (face.IsShown() != shown) face.SetShown(shown);
}

}  // namespace

void OpponentLetterBox::SetResult(WordSubmitResult::Result mark) {
  // A value that is no mark leaves the back's colour as it was.
  if (const char* key = ThemeKeysOfMark(mark).face) backThemeImageColor->UpdateComponentWithDataKey(key);
  rectTransform->SetLocalEulerAngles({0, 180, 0});
  CheckFaces();
}

void OpponentLetterBox::ClearResult() {
  rectTransform->SetLocalEulerAngles({0, 0, 0});
  CheckFaces();
}

void OpponentLetterBox::CheckFaces() {
  // fmod keeps the sign, so a turn of -30 becomes 330 and still counts as front.
  float y = std::fmod(rectTransform->localEulerAngles().y, 360.0f);
  if (y < 0) y += 360;
  const bool front = y < 90 || y > 270;
  ShowIfDifferent(frontImage->Object(), front);
  ShowIfDifferent(backImage->Object(), !front);
}

}  // namespace glimbo
