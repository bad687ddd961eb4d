#include "engine/core/Input.h"

#include <algorithm>

namespace glimbo {

bool Input::GetKeyDown(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::BeginFrame() {
  keys_.clear();
  text_.clear();
  for (Key key : queuedKeys_) {
    // Escape is the system back key and always reaches the game.
    if (focus_ != nullptr && key != Key::Escape) {
      focus_->ReceiveKey(key);
    } else {
      keys_.push_back(key);
    }
  }
  for (std::string& text : queuedText_) {
    if (focus_ != nullptr) {
      focus_->ReceiveText(text);
    } else {
      text_.push_back(std::move(text));
    }
  }
  queuedKeys_.clear();
  queuedText_.clear();
}

std::vector<Input::PointerEvent> Input::TakePointerEvents() {
  std::vector<PointerEvent> events;
  events.swap(queuedPointer_);
  return events;
}

}  // namespace glimbo
