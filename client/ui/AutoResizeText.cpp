/*
 * Measures the label every frame and gives its rectangle that size; an object without a Text is
 * left alone.
 */
#include "client/ui/AutoResizeText.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

namespace glimbo {

void AutoResizeText::Awake() {
  text = Object().GetComponent<Text>();
  rectTransform = &Rect();
}

void AutoResizeText::Update() {
  if (text == nullptr) return;
  const Vec2 size = TextPainter::Measure(text->text(), text->fontSize(), text->bold(), 0);
  // Written only on a change, so a steady text does not touch the rectangle.
  if (rectTransform->sizeDelta() != size) rectTransform->SetSizeDelta(size);
}

}  // namespace glimbo
