/*
 * Splits the input queued since the last frame between the focused field and the game. BeginFrame
 * replaces the previous frame's keys and text, so TakeKey must run after it.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace glimbo {

bool Input::GetKeyDown(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::BeginFrame() {
  keys_.clear();
  text_.clear();
  // Focus is tested per key, because handling one key may change who gets the next.
  for (Key key : queuedKeys_) {
    // Escape in a text field leaves the field; it is no back key for the panel around it.
    if (focus_ != nullptr) {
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
  if (focus_ != nullptr) {
    for (const std::string& text : queuedPaste_) focus_->ReceivePaste(text);
  }
  queuedKeys_.clear();
  queuedText_.clear();
  queuedPaste_.clear();
}

bool Input::TakeKey(Key key) {
  const auto found = std::find(keys_.begin(), keys_.end(), key);
  if (found == keys_.end()) return false;
  // Erases one press only: after Escape, Escape, one is left.
  keys_.erase(found);
  return true;
}

std::vector<Input::PointerEvent> Input::TakePointerEvents() {
  std::vector<PointerEvent> events;
  events.swap(queuedPointer_);
  return events;
}

}  // namespace glimbo
