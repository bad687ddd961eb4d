#pragma once
// Plays a running game as a player would: taps objects by path, types on the physical
// keyboard and lets time pass. Screenshots and tests drive the game through it.
#include <string>

namespace glimbo {

class GameHost;

class PlayerActions {
 public:
  explicit PlayerActions(GameHost& host) : host_(host) {}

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
  GameHost& host_;
};

}  // namespace glimbo
