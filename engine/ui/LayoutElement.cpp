/*
 * Sends both height setters through Redraw::Assign, which plain writes to the public fields
 * bypass.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Redraw.h"

namespace glimbo {

void LayoutElement::SetMinHeight(float h) { Redraw::Assign(minHeight, h); }
void LayoutElement::SetPreferredHeight(float h) { Redraw::Assign(preferredHeight, h); }

}  // namespace glimbo
