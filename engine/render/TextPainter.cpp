#include "engine/render/TextPainter.h"

#include <algorithm>

#include "engine/render/DrawingMetrics.h"
#include "engine/render/Painter.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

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

}  // namespace

TextPainter::Fit TextPainter::FitInto(const Text& text, Vec2 room) {
  DrawingMetrics& metrics = DrawingMetrics::Platform();
  float size = text.fontSize();
  // Shrink step by step until the text fits, when the label allows it.
  while (true) {
    const Vec2 used = metrics.TextSize(text.text(), StyleOf(text, size), WrapWidth(text, room));
    const bool fits = used.x <= room.x + 0.5f && used.y <= room.y + 0.5f;
    if (fits || text.minFontSize() <= 0 || size <= text.minFontSize()) return {size, used};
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
  const float y = rect.y + AlignOffset(text.verticalAlign(), rect.height, fit.size.y);
  const Color c = text.color();
  painter.DrawText(text.text(), StyleOf(text, fit.fontSize), WrapWidth(text, room), {x, y}, c.WithAlpha(c.a * alpha));
}

Vec2 TextPainter::Measure(const std::string& text, float fontSize, bool bold, float maxWidth) {
  return DrawingMetrics::Platform().TextSize(text, {fontSize, bold, false, TextAlign::Start}, maxWidth);
}

}  // namespace glimbo
