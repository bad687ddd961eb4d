/*
 * Finds the pair of keys around a time and blends their values by the later key's easing, holding
 * the end values outside the keys.
 */
#include "engine/ui/AnimationClip.h"

#include <cmath>

namespace glimbo {
namespace {

float Ease(Easing easing, float t) {
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case Easing::EaseIn:
      return t * t;
    case Easing::EaseInOut:
      // The halves meet at t = 0.5, where both formulas give 0.5.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::Step:
      return t < 1 ? 0.0f : 1.0f;
  }
  return t;
}

}  // namespace

float AnimationTrack::Sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    // Earlier keys are ruled out by now, so time is past a.time.
    if (time <= b.time) {
      const float span = b.time - a.time;
      const float t = span > 0 ? (time - a.time) / span : 1;
      return a.value + (b.value - a.value) * Ease(b.easing, t);
    }
  }
  return keys.back().value;
}

}  // namespace glimbo
