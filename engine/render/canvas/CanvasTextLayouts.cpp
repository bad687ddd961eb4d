#include "engine/render/canvas/CanvasTextLayouts.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/Redraw.h"
#include "engine/render/LineBreaker.h"
#include "engine/render/TextLayoutKey.h"

extern "C" {
// engine/render/canvas/Canvas2d.js
double glimbo_canvas_text_width(const char* font, const char* text, int length);
void glimbo_canvas_font_metrics(const char* font, double* ascentAndDescent);

// A web font arrived: texts measured before it with a fallback are measured again.
EMSCRIPTEN_KEEPALIVE void glimbo_canvas_fonts_changed() {
  glimbo::CanvasTextLayouts::Forget();
  glimbo::Redraw::Request();
}
}

namespace glimbo {
namespace {

constexpr float kMetricsSize = 1000;

std::string CssFont(const TextStyle& style) {
  // Fallbacks of the same kind, for a browser that has not got the game's typeface (yet).
  const std::string family = style.monospace ? std::string("\"") + TextStyle::kMonospaceFamily + "\", monospace"
                                             : std::string("\"") + TextStyle::kFamily + "\", sans-serif";
  return std::string(style.bold ? "bold " : "") + std::to_string(style.fontSize) + "px " + family;
}

CanvasTextLayout NewLayout(const std::string& text, const TextStyle& style, float wrapWidth) {
  CanvasTextLayout layout;
  layout.font = CssFont(style);
  const auto widthOf = [&](std::string_view part) {
    return static_cast<float>(
        glimbo_canvas_text_width(layout.font.c_str(), part.data(), static_cast<int>(part.size())));
  };
  layout.lines = LineBreaker::Break(text, wrapWidth, widthOf);
  for (const std::string& line : layout.lines) {
    layout.lineWidths.push_back(widthOf(line));
    layout.size.x = std::max(layout.size.x, layout.lineWidths.back());
  }
  // The browser gives a font's ascent and descent in whole pixels: asked at a large size and
  // scaled, they are as exact as the desktop's.
  TextStyle large = style;
  large.fontSize = kMetricsSize;
  double metrics[2] = {0, 0};
  glimbo_canvas_font_metrics(CssFont(large).c_str(), metrics);
  const double perUnit = style.fontSize / kMetricsSize;
  layout.ascent = static_cast<float>(metrics[0] * perUnit);
  layout.lineHeight = static_cast<float>((metrics[0] + metrics[1]) * perUnit);
  layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
  return layout;
}

// Enough for every label of a screen and its panels; a fuller cache starts again.
constexpr size_t kKeptLayouts = 512;

std::unordered_map<TextLayoutKey, CanvasTextLayout, TextLayoutKeyHash>& Kept() {
  static auto& kept = *new std::unordered_map<TextLayoutKey, CanvasTextLayout, TextLayoutKeyHash>();
  return kept;
}

}  // namespace

const CanvasTextLayout& CanvasTextLayouts::Get(const std::string& text, const TextStyle& style, float wrapWidth) {
  auto& kept = Kept();
  TextLayoutKey key{text, style, wrapWidth};
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  if (kept.size() >= kKeptLayouts) kept.clear();
  return kept.emplace(std::move(key), NewLayout(text, style, wrapWidth)).first->second;
}

void CanvasTextLayouts::Forget() { Kept().clear(); }

}  // namespace glimbo
