/*
 * Keeps the page's input and the focused InputField in agreement in both directions. Edited turns
 * the input's new text into keys for the field; Follow, run after the engine's step, sends the
 * field's text and place back when they differ from what was last shown. Both record that text in
 * shownText_, which stops an edit from echoing.
 */
#include "client/web/PageTextField.h"

#include <algorithm>

#include "common/Utf16.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"

extern "C" {
// client/web/PageTextField.js
void glimbo_field_show(const char* text, int limit, float x, float y, float width, float height);
void glimbo_field_hide();
}

namespace glimbo {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// How many code units two texts start with alike, never splitting a surrogate pair.
std::size_t CommonStart(const std::u16string& a, const std::u16string& b) {
  std::size_t same = 0;
  while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
  // Two emoji can share the first half of their pairs and differ in the second. Giving that half
  // back replaces the whole character, so no lone half reaches ToUtf8.
  if (same > 0 && IsHighSurrogate(a[same - 1])) --same;
  return same;
}

}  // namespace

InputField* PageTextField::FocusedField() { return dynamic_cast<InputField*>(engine_.GetInput().Focus()); }

bool PageTextField::IsFieldAt(Vec2 canvasPoint) {
  const auto* field = dynamic_cast<InputField*>(engine_.HitTest(canvasPoint));
  return field != nullptr && field->interactable();
}

void PageTextField::Edited(const std::string& utf8) {
  InputField* field = FocusedField();
  if (field == nullptr) return;
  // If the field's rules alter the edit, its text differs from this record and Follow shows the
  // field's version.
  shownText_ = utf8;
  // The change as a player's keys would make it: back to where the two texts part, then the
  // new rest.
  const std::u16string before = ToUtf16(field->text());
  const std::u16string after = ToUtf16(utf8);
  const std::size_t same = CommonStart(before, after);
  // From "cart" to "cable" two units match, so two Backspaces are sent, then "ble".
  for (std::size_t unit = same; unit < before.size(); ++unit) field->ReceiveKey(Key::Backspace);
  if (same < after.size()) field->ReceiveText(ToUtf8(std::u16string_view(after).substr(same)));
}

void PageTextField::Follow(const CanvasFit& fit) {
  InputField* field = FocusedField();
  if (field == nullptr) {
    // Hidden once: later frames without focus find field_ null and leave the page alone.
    if (field_ != nullptr) glimbo_field_hide();
    field_ = nullptr;
    shownText_.clear();
    return;
  }
  const Rect world = field->Object().Rect().WorldBounds();
  const float perUnit = fit.canvas.x > 0 ? fit.viewport.width / fit.canvas.x : 1.0f;
  const Rect box{fit.viewport.x + world.x * perUnit, fit.viewport.y + world.y * perUnit, world.width * perUnit,
                 world.height * perUnit};
  const bool moved =
      box.x != shownBox_.x || box.y != shownBox_.y || box.width != shownBox_.width || box.height != shownBox_.height;
  if (field == field_ && field->text() == shownText_ && !moved) return;
  field_ = field;
  shownText_ = field->text();
  shownBox_ = box;
  glimbo_field_show(shownText_.c_str(), field->characterLimit(), box.x, box.y, box.width, box.height);
}

}  // namespace glimbo
