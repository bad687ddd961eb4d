/*
 * Advances a clip's time and writes the tracks' values into their target objects. Starting,
 * stepping and finishing all go through Sample, which reads nothing of the playing state. While a
 * clip plays, the engine is told so on every step.
 */
#include "engine/ui/AnimationPlayer.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace glimbo {
namespace {

// Vectors are read whole, changed in one component and written back, so an X track and a Y track
// on one object keep each other's values.
void Apply(SceneObject& target, AnimatedProperty property, float v) {
  RectTransform& rect = target.Rect();
  Vec2 offset = rect.animationOffset();
  Vec3 scale = rect.localScale();
  Vec3 rotation = rect.localEulerAngles();
  switch (property) {
    case AnimatedProperty::OffsetX:
      offset.x = v;
      rect.SetAnimationOffset(offset);
      break;
    case AnimatedProperty::OffsetY:
      offset.y = v;
      rect.SetAnimationOffset(offset);
      break;
    case AnimatedProperty::ScaleX:
      scale.x = v;
      rect.SetLocalScale(scale);
      break;
    case AnimatedProperty::ScaleY:
      scale.y = v;
      rect.SetLocalScale(scale);
      break;
    case AnimatedProperty::Scale:
      rect.SetLocalScale({v, v, scale.z});
      break;
    case AnimatedProperty::RotationX:
      rotation.x = v;
      rect.SetLocalEulerAngles(rotation);
      break;
    case AnimatedProperty::RotationY:
      rotation.y = v;
      rect.SetLocalEulerAngles(rotation);
      break;
    case AnimatedProperty::RotationZ:
      rotation.z = v;
      rect.SetLocalEulerAngles(rotation);
      break;
    case AnimatedProperty::Opacity: {
      auto* group = target.GetComponent<CanvasGroup>();
      // A group is added on demand, so a clip can fade an object that has none.
      if (group == nullptr) group = &target.AddComponent<CanvasGroup>();
      group->SetAlpha(v);
      break;
    }
  }
}

}  // namespace

void AnimationPlayer::Play(ClipRef clip) {
  clip_ = std::move(clip);
  Play();
}

void AnimationPlayer::Play() {
  if (!clip_) return;
  time_ = 0;
  playing_ = true;
  // AnimationStep may still run in this frame; it compares this number to avoid adding the frame's
  // time.
  startedFrame_ = Time::frameCount();
  Sample(*clip_, 0);
  if (Engine::HasCurrent()) Engine::Current().NoteAnimationPlaying();
}

void AnimationPlayer::Sample(const AnimationClip& clip, float time) {
  for (const AnimationTrack& track : clip.tracks) {
    SceneObject* target = track.targetPath.empty() ? &Object() : Object().Find(track.targetPath);
    // A path that finds no object skips its track, and the other tracks still apply.
    if (target != nullptr) Apply(*target, track.property, track.Sample(time));
  }
}

void AnimationPlayer::Finish() {
  if (!playing_ || !clip_) return;
  playing_ = false;
  time_ = clip_->length;
  Sample(*clip_, time_);
}

void AnimationPlayer::AnimationStep() {
  if (!playing_ || !clip_) return;
  // The frame a clip starts in shows its first values.
  if (startedFrame_ != Time::frameCount()) time_ += static_cast<float>(Time::deltaTime());
  // Overshoot is cut back so the last sample lands on the end: 0.14 plus a 0.02 step becomes 0.15
  // for a clip of that length.
  if (time_ >= clip_->length) {
    time_ = clip_->length;
    playing_ = false;
  }
  Sample(*clip_, time_);
  Engine::Current().NoteAnimationPlaying();
}

}  // namespace glimbo
