/*
 * Stores each label property through Redraw::Assign rather than with a plain assignment, so a
 * setter added here should do the same; the getters in the header read the same fields back.
 */
#include "engine/ui/Text.h"

#include "engine/core/Redraw.h"

namespace glimbo {

void Text::SetText(std::string text) { Redraw::Assign(text_, std::move(text)); }
void Text::SetFontSize(float size) { Redraw::Assign(fontSize_, size); }
void Text::SetBold(bool bold) { Redraw::Assign(bold_, bold); }
void Text::SetMonospace(bool monospace) { Redraw::Assign(monospace_, monospace); }
void Text::SetColor(Color color) { Redraw::Assign(color_, color); }
void Text::SetWrap(bool wrap) { Redraw::Assign(wrap_, wrap); }
void Text::SetMinFontSize(float size) { Redraw::Assign(minFontSize_, size); }

void Text::SetEllipsize(bool ellipsize) { Redraw::Assign(ellipsize_, ellipsize); }

// Two separate assignments, horizontal first, so each axis is handled on its own.
void Text::SetAlignment(TextAlign horizontal, TextAlign vertical) {
  Redraw::Assign(horizontal_, horizontal);
  Redraw::Assign(vertical_, vertical);
}

}  // namespace glimbo
