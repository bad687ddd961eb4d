#pragma once
// The screens a headless screenshot can show, each reached by playing the game from a fresh
// start: `glimbo --screenshot FILE.png --screen NAME`. A name may end in ":night" for the night
// theme, and in "@Language" for another language than English ("game@Turkish:night").
#include <string>

namespace glimbo {

class GameHost;

class ScreenshotScreens {
 public:
  static std::string Usage();
  // Plays up to the screen; false (with a message) for an unknown name.
  static bool Show(GameHost& host, const std::string& name, double settleSeconds);
};

}  // namespace glimbo
