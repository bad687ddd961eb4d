#pragma once
// A one-line text field. A tap gives it the focus; typed text (through the window's text
// input, so Turkish and German letters arrive as typed) goes into it up to its limit in
// UTF-16 code units; Backspace deletes; Enter, Escape or a tap elsewhere ends the editing.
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

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  bool BlocksPointer() const override { return true; }
  bool ReactsToPointer() const override { return interactable_; }
  void PointerUp(Vec2, bool inside) override;
  void ReceiveText(const std::string& utf8) override;
  void ReceiveKey(Key key) override;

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
};

}  // namespace glimbo
