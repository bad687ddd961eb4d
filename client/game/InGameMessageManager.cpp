/*
 * Runs one message at a time as a routine: appear clip, a hold counted in frame time, disappear
 * clip. The messageRoutine handle lets a new message or a hide cut it short.
 */
#include "client/game/InGameMessageManager.h"

#include "engine/core/Time.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Text.h"

namespace glimbo {

void InGameMessageManager::ShowMessage(const std::string& message, float duration) {
  messageText->SetText(message);
  // Otherwise the old routine would play its disappear clip over the new message.
  if (messageRoutine) StopRoutine(messageRoutine);
  messageRoutine = StartRoutine(ShowMessageRoutine(duration));
}

void InGameMessageManager::HideMessage() {
  StopRoutine(messageRoutine);
  anim->Stop();
  // Stopping alone would leave the text in mid-clip; sampling the last moment puts it in its final
  // pose.
  if (disappearAnim) anim->Sample(*disappearAnim, disappearAnim->length);
}

Routine InGameMessageManager::ShowMessageRoutine(float duration) {
  anim->Play(appearAnim);
  co_await WaitSeconds(appearAnim->length);
  double elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::deltaTime();
    co_await EndOfFrame();
  }
  anim->Play(disappearAnim);
  co_await WaitSeconds(disappearAnim->length);
  // Cleared on a normal end, so the next message finds no routine to stop.
  messageRoutine.Reset();
}

}  // namespace glimbo
