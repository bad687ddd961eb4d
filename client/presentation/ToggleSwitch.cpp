/*
 * Shows the state by the track's theme key and the knob's place.
 */
#include "client/presentation/ToggleSwitch.h"

#include "client/presentation/ThemeComponentBase.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void ToggleSwitch::SetOn(bool on) {
  isOn = on;
  if (track != nullptr) track->UpdateComponentWithDataKey(on ? kOnKey : kOffKey);
  if (knob == nullptr) return;
  const float end = on ? 1.0f : 0.0f;
  // When on, anchor and pivot x are 1 and the offset is -2, an inset from the right.
  knob->Rect().SetAnchors({end, 0.5f}, {end, 0.5f});
  knob->Rect().SetPivot({end, 0.5f});
  knob->Rect().SetAnchoredPosition({on ? -knobInset : knobInset, 0});
}

}  // namespace glimbo
