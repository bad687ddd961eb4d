#pragma once
// The screens a headless screenshot can show, each reached by playing the game from a fresh
// start: `glimbo --screenshot FILE.png --screen NAME` on the desktop, a page asked for a screen
// in the browser. A name may end in ":night" for the night theme, ":contrast" for the
// high-contrast marks, and in "@Language" for another language than English
// ("game@Turkish:night:contrast").
#include <string>
#include <vector>

namespace glimbo {

class Engine;

class ScreenshotScreens {
 public:
  // Game seconds run once the screen is reached, so appear animations have finished.
  static constexpr double kSettleSeconds = 2;

  static std::string Usage();
  // Every screen's name, without language or theme.
  static std::vector<std::string> Names();
  // Plays the running game up to the screen; false (with a message) for an unknown name.
  static bool Show(Engine& engine, const std::string& name, double settleSeconds);
};

}  // namespace glimbo
