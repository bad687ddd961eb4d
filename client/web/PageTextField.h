#pragma once
// The phone's keyboard for the game's text fields (nickname, room code, review). A phone shows
// its keyboard only for a focused text element of the page, so the page keeps one hidden
// <input> (PageTextField.js) that stands for the game's focused InputField:
// - a tap on a field focuses the input at once, inside the tap, as browsers require before
//   they show a keyboard (IsFieldAt answers the page there);
// - while a field has the focus, the input lies over it, so a long press offers the browser's
//   own paste, and shows the field's text; when the field loses the focus (Enter, a tap
//   elsewhere, its panel closing) the input is let go and the keyboard goes;
// - what the player enters there, letters, a word the keyboard composed or corrected,
//   deletions, reaches the field as typed text and Backspace (Edited), so its length limit
//   and its listeners hold; what the field then holds is shown back in the input.
// The browser's paste reaches the focused field through its paste rules (one line, no
// control characters), and Enter on the phone's keyboard is the Enter key: it submits.
#include <string>

#include "engine/core/CanvasFit.h"

namespace glimbo {

class Engine;
class InputField;

class PageTextField {
 public:
  explicit PageTextField(Engine& engine) : engine_(engine) {}

  // Whether a tap at this canvas point lands on a text field that takes it.
  bool IsFieldAt(Vec2 canvasPoint);
  // The input's whole text after the player changed it: the focused field gets the change.
  void Edited(const std::string& utf8);
  // Shows the focused field (or none) and its text to the page, after a frame; `fit` places
  // the canvas in the page.
  void Follow(const CanvasFit& fit);

  // What the page's input shows now: the focused field's text as last shown, or what the
  // player entered since.
  const std::string& ShownText() const { return shownText_; }
  bool IsShown() const { return field_ != nullptr; }

 private:
  InputField* FocusedField();

  Engine& engine_;
  InputField* field_ = nullptr;
  std::string shownText_;
  Rect shownBox_{};
};

}  // namespace glimbo
