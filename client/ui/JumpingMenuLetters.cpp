#include "client/ui/JumpingMenuLetters.h"

#include <memory>

#include "engine/ui/AnimationPlayer.h"

namespace glimbo {
namespace {

// The clip as it plays at `speed` times its designed speed: every key comes sooner.
ClipRef AtSpeed(const AnimationClip& clip, float speed) {
  auto faster = std::make_shared<AnimationClip>(clip);
  faster->length /= speed;
  for (AnimationTrack& track : faster->tracks) {
    for (Keyframe& key : track.keys) key.time /= speed;
  }
  return faster;
}

}  // namespace

void JumpingMenuLetters::Awake() {
  if (anim != nullptr && anim->clip() && animSpeedMultiplier > 0) {
    anim->SetClip(AtSpeed(*anim->clip(), animSpeedMultiplier));
  }
}

void JumpingMenuLetters::Jump(float delay) {
  // A routine belongs to a shown letter; a hidden one simply sits the sequence out.
  if (IsShownInHierarchy()) StartRoutine(JumpRoutine(delay));
}

Routine JumpingMenuLetters::JumpRoutine(float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  if (anim != nullptr) anim->Play();
}

}  // namespace glimbo
