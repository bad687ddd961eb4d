#include "engine/render/cairo/TextLayouts.h"

#include <pango/pangocairo.h>

#include <unordered_map>

#include "engine/render/TextLayoutKey.h"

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

PangoLayout* NewLayout(const std::string& text, const TextStyle& style, float wrapWidth) {
  PangoLayout* layout = pango_layout_new(SharedContext());

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.monospace ? TextStyle::kMonospaceFamily : TextStyle::kFamily);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, style.fontSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, style.align == TextAlign::Start ? PANGO_ALIGN_LEFT
                                     : style.align == TextAlign::End ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
  return layout;
}

// Enough for every label of a screen and its panels; a fuller cache starts again.
constexpr size_t kKeptLayouts = 512;

}  // namespace

PangoLayout* TextLayouts::Get(const std::string& text, const TextStyle& style, float wrapWidth) {
  // Never destroyed, like the context the layouts come from: they live as long as the process.
  static auto& kept = *new std::unordered_map<TextLayoutKey, PangoLayout*, TextLayoutKeyHash>();
  TextLayoutKey key{text, style, wrapWidth};
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kKeptLayouts) {
    for (auto& [unused, layout] : kept) g_object_unref(layout);
    kept.clear();
  }
  PangoLayout* layout = NewLayout(text, style, wrapWidth);
  kept.emplace(std::move(key), layout);
  return layout;
}

}  // namespace glimbo
