#include "client/ui/ConstantRotate.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace glimbo {

void ConstantRotate::Update() {
  // The canvas's y axis points down, so a growing angle turns clockwise on screen.
  const float step = rotateSpeed * static_cast<float>(Time::deltaTime());
  Vec3 angles = rectTransform->localEulerAngles();
  angles.z += clockWise ? step : -step;
  rectTransform->SetLocalEulerAngles(angles);
  // A spin is an animation: it moves in every frame, however idle the rest is.
  Engine::Current().NoteAnimationPlaying();
}

}  // namespace glimbo
