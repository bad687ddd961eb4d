#pragma once
// Plays one clip at a time on its object. Playing applies the clip's first values at once;
// every frame then advances it by the frame time, and at its end it applies the last values
// and stops, leaving the object as the clip ends. A clip cut short by hiding the object ends
// the same way, so nothing is left half-way (a tile shifted by a shake, a fade half done).
#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace glimbo {

class AnimationPlayer : public Component {
 public:
  const ClipRef& clip() const { return clip_; }
  void SetClip(ClipRef clip) { clip_ = std::move(clip); }
  void Play();
  void Play(ClipRef clip);
  void Stop() { playing_ = false; }
  // Jumps a playing clip to its end: its last values applied, and stopped.
  void Finish();
  bool IsPlaying() const { return playing_; }
  float time() const { return time_; }

  // Applies the clip as it stands at a time, without playing (tests, previews).
  void Sample(const AnimationClip& clip, float time);

 protected:
  void AnimationStep() override;
  void OnHidden() override { Finish(); }

 private:
  ClipRef clip_;
  float time_ = 0;
  bool playing_ = false;
  std::int64_t startedFrame_ = -1;
};

}  // namespace glimbo
