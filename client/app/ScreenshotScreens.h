#pragma once
// The screens a headless screenshot can show, each reached by playing the game from a fresh
// start: `glimbo --screenshot FILE.png --screen NAME`. A name may end in ":night" for the night
// theme, ":contrast" for the high-contrast marks, and in "@Language" for another language than
// English ("game@Turkish:night:contrast").
#include <string>
#include <vector>

#include "client/app/GameHost.h"

namespace glimbo {

class Engine;

class ScreenshotScreens {
 public:
  // Game seconds run once the screen is reached, so appear animations have finished.
  static constexpr double kSettleSeconds = 2;

  static std::string Usage();
  // Every screen's name, without language or theme.
  static std::vector<std::string> Names();
  // A screenshot is a fresh, quiet game of its own: a clock that only moves with the frames,
  // nothing sent out of the process, and every frame waiting for the service's answers in
  // flight, so a screen that needs the service is drawn with them.
  static void Prepare(GameHost::Options& options);
  // Plays the running game up to the screen; false (with a message) for an unknown name.
  static bool Show(Engine& engine, const std::string& name, double settleSeconds);
};

}  // namespace glimbo
