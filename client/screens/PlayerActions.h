#pragma once
// Plays a running game as a player would: taps objects by path, types on the physical
// keyboard and lets time pass, each step one or more frames of the engine (whichever host runs
// it: the desktop's headless game or a page that draws a chosen screen). Screenshots and tests
// drive the game through it.
#include <string>

namespace glimbo {

class Engine;

class PlayerActions {
 public:
  explicit PlayerActions(Engine& engine) : engine_(engine) {}

  // Taps the object at the path and lets a frame pass; false when there is no such object.
  bool Tap(const std::string& path);
  // Types the letters and presses Enter, then lets the row reveal itself.
  void Guess(const std::string& word);
  // Types without pressing Enter.
  void Type(const std::string& letters);
  // Presses Enter and lets a frame pass.
  void PressEnter();
  void Wait(double seconds);

 private:
  Engine& engine_;
};

}  // namespace glimbo
