#pragma once
// The clips and timings every letter box shares, and the theme whose empty-cell colour the
// result grid paints first.
#include "client/presentation/Theme.h"
#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace glimbo {

class LetterBoxReferences : public Component {
 public:
  static inline LetterBoxReferences* Instance = nullptr;

  Theme currentTheme;
  float appearAnimationRowInterval = 0;
  float appearAnimationLetterInterval = 0;
  ClipRef appearAnimation;
  ClipRef scaleUpAnimation;
  ClipRef rotateAnimation;
  ClipRef shakeAnimation;
};

}  // namespace glimbo
