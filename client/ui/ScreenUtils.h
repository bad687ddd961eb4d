#pragma once
namespace glimbo {

class ScreenUtils {
 public:
  // The screen's width over its height. The game's screen is the canvas, which keeps a
  // phone's proportions inside any window.
  static float GetAspectRatio();
};

}  // namespace glimbo
