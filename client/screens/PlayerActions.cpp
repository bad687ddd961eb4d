/*
 * Turns each action into engine input followed by whole frames of 1/60 s, so one action gets its
 * frame before the next begins.
 */
#include "client/screens/PlayerActions.h"

#include "common/Utf16.h"
#include "engine/core/Engine.h"

namespace glimbo {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// Long enough for a row of seven letters to flip.
constexpr double kRevealSeconds = 1.2;
}  // namespace

bool PlayerActions::Tap(const std::string& path) {
  if (!engine_.Click(path)) return false;
  engine_.Step(kFrame);
  return true;
}

void PlayerActions::Type(const std::string& letters) {
  Input& input = engine_.GetInput();
  for (const std::string& letter : Utf16Letters(letters)) {
    input.QueueText(letter);
    engine_.Step(kFrame);
  }
}

void PlayerActions::PressEnter() {
  engine_.GetInput().QueueKey(Key::Enter);
  engine_.Step(kFrame);
}

void PlayerActions::Guess(const std::string& word) {
  Type(word);
  PressEnter();
  Wait(kRevealSeconds);
}

void PlayerActions::Wait(double seconds) {
  // The 1e-9 of slack absorbs rounding in the running sum, so 0.1 s gives six frames and not a
  // seventh.
  for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_.Step(kFrame);
}

}  // namespace glimbo
