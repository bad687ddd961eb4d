#include "engine/render/TextPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// One context for every label, made without the canvas's transform: a layout made from the
// drawing context would carry its scale into Pango, and every new scale (a letter growing in
// an animation) would leave another font behind in Pango's caches.
PangoContext* SharedContext() {
  static PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    return c;
  }();
  return context;
}

PangoLayout* NewLayout(const std::string& text, float fontSize, bool bold, bool monospace, float wrapWidth,
                       TextAlign align) {
  PangoLayout* layout = pango_layout_new(SharedContext());

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, monospace ? TextPainter::kMonospaceFamily : TextPainter::kFamily);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, align == TextAlign::Start ? PANGO_ALIGN_LEFT
                                     : align == TextAlign::End ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_CENTER);
  return layout;
}

// Labels are drawn again frame after frame (an animated title, a count-down's neighbours):
// their layouts are kept, so a frame shapes only text it has not shown before. A layout
// handed out is the cache's and stays valid until the next one is asked for.
struct LayoutKey {
  std::string text;
  float fontSize;
  bool bold;
  bool monospace;
  float wrapWidth;
  TextAlign align;
  friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

struct LayoutKeyHash {
  size_t operator()(const LayoutKey& key) const {
    size_t hash = std::hash<std::string>()(key.text);
    for (size_t part : {std::hash<float>()(key.fontSize), std::hash<float>()(key.wrapWidth),
                        static_cast<size_t>(key.bold) | static_cast<size_t>(key.monospace) << 1 |
                            static_cast<size_t>(key.align) << 2}) {
      hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
  }
};

// Enough for every label of a screen and its panels; a fuller cache starts again.
constexpr size_t kKeptLayouts = 512;

PangoLayout* KeptLayout(const std::string& text, float fontSize, bool bold, bool monospace, float wrapWidth,
                        TextAlign align) {
  static std::unordered_map<LayoutKey, PangoLayout*, LayoutKeyHash> kept;
  LayoutKey key{text, fontSize, bold, monospace, wrapWidth, align};
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kKeptLayouts) {
    for (auto& [unused, layout] : kept) g_object_unref(layout);
    kept.clear();
  }
  PangoLayout* layout = NewLayout(text, fontSize, bold, monospace, wrapWidth, align);
  kept.emplace(std::move(key), layout);
  return layout;
}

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

FittedLayout LayOutToFit(const Text& text, Vec2 room) {
  float size = text.fontSize();
  const float wrapWidth = text.wrap() ? room.x : -1;
  // Shrink step by step until the text fits, when the label allows it.
  while (true) {
    PangoLayout* layout =
        KeptLayout(text.text(), size, text.bold(), text.monospace(), wrapWidth, text.horizontalAlign());
    const Vec2 used = LayoutSize(layout);
    const bool fits = used.x <= room.x + 0.5f && used.y <= room.y + 0.5f;
    if (fits || text.minFontSize() <= 0 || size <= text.minFontSize()) return {layout, {size, used}};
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
      PangoLayout* layout =
          KeptLayout(all.substr(start, end - start), fontSize, text.bold(), text.monospace(), -1, TextAlign::Start);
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
  PangoLayout* layout = KeptLayout(text, fontSize, bold, false, maxWidth, TextAlign::Start);
  return LayoutSize(layout);
}

}  // namespace glimbo
