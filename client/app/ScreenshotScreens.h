#pragma once
// The screens a headless screenshot can show, each reached by playing the game from a fresh
// start: `glimbo --screenshot FILE.png --screen NAME`. A name may end in ":night" for the night
// theme, and in "@Language" for another language than English ("game@Turkish:night").
#include <string>

#include "client/app/GameHost.h"

namespace glimbo {

class ScreenshotScreens {
 public:
  static std::string Usage();
  // A screenshot is a fresh, quiet game of its own: a clock that only moves with the frames,
  // nothing sent out of the process, and every frame waiting for the service's answers in
  // flight, so a screen that needs the service is drawn with them.
  static void Prepare(GameHost::Options& options);
  // Plays up to the screen; false (with a message) for an unknown name.
  static bool Show(GameHost& host, const std::string& name, double settleSeconds);
};

}  // namespace glimbo
