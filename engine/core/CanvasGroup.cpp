/*
 * Hands the group's new opacity to Redraw::Assign instead of writing alpha_ directly.
 */
#include "engine/core/CanvasGroup.h"

#include "engine/core/Redraw.h"

namespace glimbo {

void CanvasGroup::SetAlpha(float alpha) { Redraw::Assign(alpha_, alpha); }

}  // namespace glimbo
