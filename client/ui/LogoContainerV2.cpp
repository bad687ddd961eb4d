/*
 * Plays a staggered jump over the letters found beneath this object. Awake fills three parallel
 * lists, so one index gives a letter, its position and its scale; OnShown restores from them, and
 * Update starts each sequence and then books the wake for the next.
 */
#include "client/ui/LogoContainerV2.h"

#include "client/ui/JumpingMenuLetters.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace glimbo {

void LogoContainerV2::Awake() {
  letters = Object().GetComponentsInChildren<JumpingMenuLetters>(true);
  initialAnchoredPositions.clear();
  initialLocalScales.clear();
  for (JumpingMenuLetters* letter : letters) {
    initialAnchoredPositions.push_back(letter->rootRectTransform->anchoredPosition());
    initialLocalScales.push_back(letter->rootRectTransform->localScale());
  }
}

void LogoContainerV2::OnShown() {
  for (size_t i = 0; i < letters.size(); ++i) {
    RectTransform& root = *letters[i]->rootRectTransform;
    root.SetAnchoredPosition(initialAnchoredPositions[i]);
    root.SetLocalScale(initialLocalScales[i]);
    root.SetAnimationOffset({});
  }
  // With zero, the next Update starts a sequence at once if the game clock is already past
  // timeBetweenJumpSequences.
  lastJumpTime = 0;
}

void LogoContainerV2::Update() {
  if (Time::time() > lastJumpTime + timeBetweenJumpSequences) {
    // Letter i is passed i times jumpInterval: at 0.05 the fourth gets 0.15.
    for (size_t i = 0; i < letters.size(); ++i) letters[i]->Jump(jumpInterval * static_cast<float>(i));
    lastJumpTime = Time::time();
  }
  // Between two sequences the logo rests: the game may sleep until the next one is due.
  Engine::Current().WakeAfter(lastJumpTime + timeBetweenJumpSequences - Time::time());
}

}  // namespace glimbo
