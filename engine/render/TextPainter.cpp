/*
 * Fits a label's text to a box and passes the result to the painter. FitInto measures at the
 * label's own size, steps down towards its floor, and there falls back on Ellipsized if the label
 * allows it. Draw aligns that fit and paints it with the style and wrap width it was measured
 * with, so the two must stay in step.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>

#include "common/Utf16.h"
#include "engine/render/DrawingMetrics.h"
#include "engine/render/Painter.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// Text larger than the room gets a negative offset: 120 in a room of 100 starts at -10 when
// centred, spilling over both sides alike, and at -20 when aligned to the end.
float AlignOffset(TextAlign align, float room, float used) {
  switch (align) {
    case TextAlign::Start:
      return 0;
    case TextAlign::Center:
      return (room - used) / 2;
    case TextAlign::End:
      return room - used;
  }
  return 0;
}

TextStyle StyleOf(const Text& text, float fontSize) {
  return {fontSize, text.bold(), text.monospace(), text.horizontalAlign()};
}

// The width a label wraps at in a box, or none (-1) for a label kept on one line.
float WrapWidth(const Text& text, Vec2 room) { return text.wrap() ? room.x : -1; }

// Half a unit of overflow is tolerated, so a text 100.4 wide does not shrink for a box of 100.
bool Fits(Vec2 used, Vec2 room) { return used.x <= room.x + 0.5f && used.y <= room.y + 0.5f; }

// The longest start of a one-line label that fits with "…" after it at `size`; never cut
// inside a letter beyond the first plane.
TextPainter::Fit Ellipsized(DrawingMetrics& metrics, const Text& text, float size, Vec2 room) {
  const std::u16string units = ToUtf16(text.text());
  auto cut = [&](std::size_t kept) {
    // A high surrogate as the last kept unit would lose its partner, so it is dropped too: for "a"
    // and an emoji (three units), keeping 2 becomes keeping 1.
    if (kept > 0 && kept < units.size() && units[kept - 1] >= 0xD800 && units[kept - 1] < 0xDC00) --kept;
    std::string shown = ToUtf8(std::u16string_view(units).substr(0, kept)) + "\u2026";
    const Vec2 used = metrics.TextSize(shown, StyleOf(text, size), -1);
    return TextPainter::Fit{size, used, std::move(shown)};
  };
  std::size_t fitting = 0;
  // Binary search, relying on a longer start never being narrower. With 10 units of which 6 fit,
  // it tries 5, 8, 6, 7 and settles on 6. If no start fits, "…" alone is returned, whether or not
  // it fits.
  for (std::size_t low = 1, high = units.size(); low <= high;) {
    const std::size_t middle = (low + high) / 2;
    if (Fits(cut(middle).size, room)) {
      fitting = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return cut(fitting);
}

}  // namespace

TextPainter::Fit TextPainter::FitInto(const Text& text, Vec2 room) {
  DrawingMetrics& metrics = DrawingMetrics::Platform();
  float size = text.fontSize();
  // Shrink step by step until the text fits, when the label allows it.
  while (true) {
    const Vec2 used = metrics.TextSize(text.text(), StyleOf(text, size), WrapWidth(text, room));
    const bool fits = Fits(used, room);
    const bool smallest = text.minFontSize() <= 0 || size <= text.minFontSize();
    if (!fits && smallest && text.ellipsize() && !text.wrap()) return Ellipsized(metrics, text, size, room);
    if (fits || smallest) return {size, used, text.text()};
    // The clamp lands exactly on the floor, which ends the loop: from 20 with a floor of 17.5 the
    // sizes are 20, 19, 18, 17.5.
    size = std::max(text.minFontSize(), size - 1);
  }
}

float TextPainter::WidestWord(const Text& text, float fontSize) {
  DrawingMetrics& metrics = DrawingMetrics::Platform();
  const TextStyle style{fontSize, text.bold(), text.monospace(), TextAlign::Start};
  float widest = 0;
  const std::string& all = text.text();
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find_first_of(" \n", start);
    if (end == std::string::npos) end = all.size();
    // Neighbouring separators give an empty word, which is not measured.
    if (end > start) widest = std::max(widest, metrics.TextSize(all.substr(start, end - start), style, -1).x);
    start = end + 1;
  }
  return widest;
}

Rect TextPainter::Placed(const Text& text, const Rect& box, Vec2 used) {
  return {box.x + AlignOffset(text.horizontalAlign(), box.width, used.x),
          box.y + AlignOffset(text.verticalAlign(), box.height, used.y), used.x, used.y};
}

void TextPainter::Draw(Painter& painter, const Text& text, const Rect& rect, float alpha) const {
  if (text.text().empty()) return;
  const Vec2 room{rect.width, rect.height};
  const Fit fit = FitInto(text, room);
  // A wrapped layout aligns its lines inside the box's width itself.
  const float x = rect.x + (text.wrap() ? 0 : AlignOffset(text.horizontalAlign(), rect.width, fit.size.x));
  // Needed for wrapped labels too, since the painter aligns their lines only horizontally.
  const float y = rect.y + AlignOffset(text.verticalAlign(), rect.height, fit.size.y);
  const Color c = text.color();
  painter.DrawText(fit.text, StyleOf(text, fit.fontSize), WrapWidth(text, room), {x, y}, c.WithAlpha(c.a * alpha));
}

Vec2 TextPainter::Measure(const std::string& text, float fontSize, bool bold, float maxWidth) {
  return DrawingMetrics::Platform().TextSize(text, {fontSize, bold, false, TextAlign::Start}, maxWidth);
}

}  // namespace glimbo
