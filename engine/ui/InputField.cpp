/*
 * Typed and pasted text meet in ReceiveText, which applies the limit through SetText and tells the
 * value listeners only of a real change; SetText alone tells nobody. Changes of text or focus end
 * in Refresh, which updates what is shown.
 */
#include "engine/ui/InputField.h"

#include "common/Utf16.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {
// Shown after the text while the field has the focus.
constexpr const char* kCaret = "|";
}  // namespace

void InputField::SetText(std::string text) {
  if (characterLimit_ > 0) {
    std::u16string units = ToUtf16(text);
    if (static_cast<int>(units.size()) > characterLimit_) {
      units.resize(characterLimit_);
      text = ToUtf8(units);
    }
  }
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
}

// Refresh calls this from plain setters too, so it must also answer when no engine is current.
bool InputField::IsFocused() const {
  return Engine::HasCurrent() && Engine::Current().GetInput().Focus() == static_cast<const TextReceiver*>(this);
}

void InputField::Focus() {
  Engine::Current().GetInput().SetFocus(this);
  Refresh();
}

void InputField::Unfocus() {
  // Leaving early keeps the end-edit handlers from running for a field that was not being edited,
  // as when an unfocused one is hidden.
  if (!IsFocused()) return;
  Engine::Current().GetInput().SetFocus(nullptr);
  Refresh();
  const auto handlers = endEdit_;
  for (const auto& handler : handlers) handler(text_);
}

void InputField::PointerUp(Vec2, bool inside) {
  if (inside && interactable_) Focus();
}

void InputField::ReceiveText(const std::string& utf8) {
  const std::string before = text_;
  SetText(text_ + utf8);
  if (text_ != before) Changed();
}

void InputField::ReceiveKey(Key key) {
  if (key == Key::Backspace) {
    std::u16string units = ToUtf16(text_);
    if (units.empty()) return;
    units.pop_back();
    text_ = ToUtf8(units);
    Refresh();
    Changed();
  } else if (key == Key::Enter || key == Key::Tab || key == Key::Escape) {
    Unfocus();
    if (key != Key::Enter) return;
    const auto handlers = submit_;
    for (const auto& handler : handlers) handler(text_);
  }
}

void InputField::Paste(const std::string& utf8) {
  // One line: what follows the first line break is no part of a one-line field.
  std::string line = utf8.substr(0, utf8.find_first_of("\r\n"));
  // The unsigned cast keeps the bytes of letters such as ü, which a signed char would make
  // negative and so below 0x20.
  std::erase_if(line, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  ReceiveText(line);
}

void InputField::PointerPaste(Vec2, const std::string& utf8) {
  if (!interactable_) return;
  Focus();
  Paste(utf8);
}

void InputField::Changed() {
  const auto handlers = valueChanged_;
  for (const auto& handler : handlers) handler(text_);
}

// The caret is added only to the shown text; text_ and the listeners never get it.
void InputField::Refresh() {
  const bool focused = IsFocused();
  if (textComponent_ != nullptr) textComponent_->SetText(focused ? text_ + kCaret : text_);
  if (placeholder_ != nullptr) placeholder_->Object().SetShown(text_.empty() && !focused);
}

}  // namespace glimbo
