#pragma once
// A clip of key-framed properties with a length. Each track animates one property of the
// object that plays the clip (or of a descendant, by path). Between keys the value follows
// the later key's easing.
#include <memory>
#include <string>
#include <vector>

namespace glimbo {

enum class AnimatedProperty {
  OffsetX,  // added to the laid-out position (a shake, a slide)
  OffsetY,
  ScaleX,
  ScaleY,
  Scale,      // x and y together
  RotationX,  // degrees; drawn as a vertical squeeze by |cos|
  RotationY,  // degrees; drawn as a horizontal squeeze by |cos| (a flip)
  RotationZ,
  Opacity,  // the canvas group's alpha
};

enum class Easing { Linear, EaseOut, EaseIn, EaseInOut, Step };

struct Keyframe {
  float time;
  float value;
  Easing easing = Easing::Linear;
};

struct AnimationTrack {
  AnimatedProperty property;
  std::vector<Keyframe> keys;  // in time order
  std::string targetPath;      // empty: the object playing the clip

  float Sample(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  std::vector<AnimationTrack> tracks;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace glimbo
