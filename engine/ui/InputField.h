#pragma once
// A one-line text field. A tap gives it the focus; typed text (through the window's text
// input, so Turkish and German letters arrive as typed) goes into it up to its limit in
// UTF-16 code units; Backspace deletes; Enter, Escape or a tap elsewhere ends the editing, and
// Enter also submits (the panel's main button, as its submit listeners say). Pasted text goes
// in as typed text does, its first line only and without control characters: Paste is the
// way in for every platform's clipboard (the desktop's keys and middle button come through
// the engine's input, the browser build calls it with the page's paste).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/PointerTarget.h"

namespace glimbo {

class Text;

class InputField : public Component, public PointerTarget, public TextReceiver {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // 0 means no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
  }
  void SetPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    Refresh();
  }
  void AddValueChangedListener(std::function<void(const std::string&)> handler) {
    valueChanged_.push_back(std::move(handler));
  }
  void AddEndEditListener(std::function<void(const std::string&)> handler) { endEdit_.push_back(std::move(handler)); }
  // Called after the end-edit listeners when the editing ends with Enter.
  void AddSubmitListener(std::function<void(const std::string&)> handler) { submit_.push_back(std::move(handler)); }

  void Paste(const std::string& utf8);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  bool BlocksPointer() const override { return true; }
  bool ReactsToPointer() const override { return interactable_; }
  void PointerUp(Vec2, bool inside) override;
  void ReceiveText(const std::string& utf8) override;
  void ReceiveKey(Key key) override;
  void ReceivePaste(const std::string& utf8) override { Paste(utf8); }
  void PointerPaste(Vec2, const std::string& utf8) override;

 protected:
  void OnHidden() override { Unfocus(); }

 private:
  void Refresh();
  void Changed();

  std::string text_;
  int characterLimit_ = 0;
  bool interactable_ = true;
  Text* textComponent_ = nullptr;
  Text* placeholder_ = nullptr;
  std::vector<std::function<void(const std::string&)>> valueChanged_;
  std::vector<std::function<void(const std::string&)>> endEdit_;
  std::vector<std::function<void(const std::string&)>> submit_;
};

}  // namespace glimbo
