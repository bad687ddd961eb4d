/*
 * Turns each player gesture into queued engine input followed by at least one fixed frame, so its
 * first effects have run when the call returns.
 */
#include "client/app/PlayerActions.h"

#include "client/app/GameHost.h"
#include "common/Utf16.h"
#include "engine/core/Engine.h"

namespace glimbo {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// Long enough for a row of seven letters to flip.
constexpr double kRevealSeconds = 1.2;
}  // namespace

bool PlayerActions::Tap(const std::string& path) {
  if (!host_.GetEngine().Click(path)) return false;
  host_.GetEngine().Step(kFrame);
  return true;
}

void PlayerActions::Type(const std::string& letters) {
  Input& input = host_.GetEngine().GetInput();
  // Each letter gets a frame of its own, so a five-letter guess takes five frames before Enter is
  // queued.
  for (const std::string& letter : Utf16Letters(letters)) {
    input.QueueText(letter);
    host_.GetEngine().Step(kFrame);
  }
}

void PlayerActions::PressEnter() {
  host_.GetEngine().GetInput().QueueKey(Key::Enter);
  host_.GetEngine().Step(kFrame);
}

void PlayerActions::Guess(const std::string& word) {
  Type(word);
  PressEnter();
  Wait(kRevealSeconds);
}

void PlayerActions::Wait(double seconds) { host_.Run(seconds, kFrame); }

}  // namespace glimbo
