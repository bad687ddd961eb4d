#pragma once
// The screens a headless screenshot can show, each reached by playing the game from a fresh
// start: `glimbo --screenshot FILE.png --screen NAME`. A name may end in ":night" for the night
// theme, ":contrast" for the high-contrast marks, and in "@Language" for another language than
// English ("game@Turkish:night:contrast").
#include <string>
#include <vector>

namespace glimbo {

class GameHost;

class ScreenshotScreens {
 public:
  static std::string Usage();
  // Every screen's name, without language or theme.
  static std::vector<std::string> Names();
  // Plays up to the screen; false (with a message) for an unknown name.
  static bool Show(GameHost& host, const std::string& name, double settleSeconds);
};

}  // namespace glimbo
