#pragma once
// Keys and typed text of the current frame. The window (or a test) queues them; the engine
// hands typed text and editing keys to the focused text field first (Escape only makes it
// leave the field), then the back key to the panel on top, and whatever is left is what game
// code reads this frame.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace glimbo {

enum class Key { Enter, Backspace, Escape, Left, Right, Tab, Other };

struct KeyPress {
  Key key;
};

// A text field that takes typed text while it has the focus.
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;
  virtual void ReceiveText(const std::string& utf8) = 0;
  virtual void ReceiveKey(Key key) = 0;
  // Text pasted from the clipboard, which may hold anything: line breaks, control characters.
  virtual void ReceivePaste(const std::string& utf8) = 0;
};

class Input {
 public:
  // Queued by the window or a test; take effect in the next frame.
  void QueueKey(Key key) { queuedKeys_.push_back(key); }
  void QueueText(std::string utf8) { queuedText_.push_back(std::move(utf8)); }
  // The clipboard's text, pasted into the focused field (Ctrl+V, Shift+Insert, the browser's
  // paste); nothing happens without one.
  void QueuePaste(std::string utf8) { queuedPaste_.push_back(std::move(utf8)); }
  // The text offered where the pointer is (X's primary selection, pasted by the middle
  // button): the field there takes the focus and the text.
  void QueuePointerPaste(Vec2 p, std::string utf8) {
    queuedPointer_.push_back({PointerEvent::Paste, p, std::move(utf8)});
  }
  void QueuePointerDown(Vec2 p) { queuedPointer_.push_back({PointerEvent::Down, p}); }
  void QueuePointerMove(Vec2 p) { queuedPointer_.push_back({PointerEvent::Move, p}); }
  void QueuePointerUp(Vec2 p) { queuedPointer_.push_back({PointerEvent::Up, p}); }

  // What reached the game this frame (not taken by a focused text field).
  bool GetKeyDown(Key key) const;
  const std::vector<Key>& KeysThisFrame() const { return keys_; }
  // Text typed this frame, one entry per input event (a letter, or a composed string).
  const std::vector<std::string>& TextThisFrame() const { return text_; }

  void SetFocus(TextReceiver* receiver) { focus_ = receiver; }
  TextReceiver* Focus() const { return focus_; }

  struct PointerEvent {
    enum Kind { Down, Move, Up, Paste } kind;
    Vec2 point;
    std::string text = {};  // what a Paste offers
  };

 private:
  friend class Engine;
  // Moves the queued keys and text into this frame, giving the focused field its share.
  void BeginFrame();
  // Removes one press of the key from this frame; false when there was none.
  bool TakeKey(Key key);
  std::vector<PointerEvent> TakePointerEvents();

  std::vector<Key> queuedKeys_;
  std::vector<std::string> queuedText_;
  std::vector<std::string> queuedPaste_;
  std::vector<PointerEvent> queuedPointer_;
  std::vector<Key> keys_;
  std::vector<std::string> text_;
  TextReceiver* focus_ = nullptr;
};

}  // namespace glimbo
