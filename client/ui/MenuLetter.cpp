/*
 * Picks the visible side of a tile each frame from its world turn, touching a side only when its
 * state changes.
 */
#include "client/ui/MenuLetter.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"

namespace glimbo {
namespace {
void ShowIfDifferent(SceneObject* side, bool shown) {
  if (side != nullptr && side->IsShown() != shown) side->SetShown(shown);
}
}  // namespace

bool MenuLetter::FrontFaces(float degrees) {
  // The second range is the first one a full turn later: 300 counts like -60.
  return (degrees > -90 && degrees < 90) || (degrees > 270 && degrees < 450);
}

void MenuLetter::LateUpdate() {
  const bool front = FrontFaces(rectTransform->WorldEulerY());
  ShowIfDifferent(frontContainer, front);
  ShowIfDifferent(backContainer, !front);
}

}  // namespace glimbo
