#include "engine/render/TextPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "common/Utf16.h"
#include "engine/render/TextLayouts.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

Vec2 LayoutSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {static_cast<float>(logical.width) / PANGO_SCALE, static_cast<float>(logical.height) / PANGO_SCALE};
}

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

// The label laid out at the size it is drawn at (the cache's layout), and that fit.
struct FittedLayout {
  PangoLayout* layout;
  TextPainter::Fit fit;
};

bool Fits(Vec2 used, Vec2 room) { return used.x <= room.x + 0.5f && used.y <= room.y + 0.5f; }

// The longest start of the text that fits with "…" after it, at `size`; never cut inside a
// letter beyond the first plane.
FittedLayout Ellipsized(const Text& text, float size, Vec2 room) {
  const std::u16string units = ToUtf16(text.text());
  auto layOut = [&](std::size_t kept) {
    if (kept > 0 && kept < units.size() && units[kept - 1] >= 0xD800 && units[kept - 1] < 0xDC00) --kept;
    PangoLayout* layout = TextLayouts::Get(ToUtf8(std::u16string_view(units).substr(0, kept)) + "\u2026", size,
                                           text.bold(), text.monospace(), -1, text.horizontalAlign());
    return FittedLayout{layout, {size, LayoutSize(layout)}};
  };
  std::size_t fitting = 0;
  for (std::size_t low = 1, high = units.size(); low <= high;) {
    const std::size_t middle = (low + high) / 2;
    if (Fits(layOut(middle).fit.size, room)) {
      fitting = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return layOut(fitting);
}

FittedLayout LayOutToFit(const Text& text, Vec2 room) {
  float size = text.fontSize();
  const float wrapWidth = text.wrap() ? room.x : -1;
  // Shrink step by step until the text fits, when the label allows it.
  while (true) {
    PangoLayout* layout =
        TextLayouts::Get(text.text(), size, text.bold(), text.monospace(), wrapWidth, text.horizontalAlign());
    const Vec2 used = LayoutSize(layout);
    const bool fits = Fits(used, room);
    const bool smallest = text.minFontSize() <= 0 || size <= text.minFontSize();
    if (!fits && smallest && text.ellipsize() && !text.wrap()) return Ellipsized(text, size, room);
    if (fits || smallest) return {layout, {size, used}};
    size = std::max(text.minFontSize(), size - 1);
  }
}

}  // namespace

TextPainter::Fit TextPainter::FitInto(const Text& text, Vec2 room) { return LayOutToFit(text, room).fit; }

float TextPainter::WidestWord(const Text& text, float fontSize) {
  float widest = 0;
  const std::string& all = text.text();
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find_first_of(" \n", start);
    if (end == std::string::npos) end = all.size();
    if (end > start) {
      PangoLayout* layout = TextLayouts::Get(all.substr(start, end - start), fontSize, text.bold(), text.monospace(),
                                             -1, TextAlign::Start);
      widest = std::max(widest, LayoutSize(layout).x);
    }
    start = end + 1;
  }
  return widest;
}

Rect TextPainter::Placed(const Text& text, const Rect& box, Vec2 used) {
  return {box.x + AlignOffset(text.horizontalAlign(), box.width, used.x),
          box.y + AlignOffset(text.verticalAlign(), box.height, used.y), used.x, used.y};
}

void TextPainter::Draw(cairo_t* cr, const Text& text, const Rect& rect, float alpha) const {
  if (text.text().empty()) return;
  // The layout that was measured to fit is the one drawn.
  const auto [layout, fit] = LayOutToFit(text, {rect.width, rect.height});
  // A wrapped layout aligns its lines inside the box's width itself.
  const float x = rect.x + (text.wrap() ? 0 : AlignOffset(text.horizontalAlign(), rect.width, fit.size.x));
  const float y = rect.y + AlignOffset(text.verticalAlign(), rect.height, fit.size.y);
  const Color c = text.color();
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
}

Vec2 TextPainter::Measure(const std::string& text, float fontSize, bool bold, float maxWidth) {
  PangoLayout* layout = TextLayouts::Get(text, fontSize, bold, false, maxWidth, TextAlign::Start);
  return LayoutSize(layout);
}

}  // namespace glimbo
