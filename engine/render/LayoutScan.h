#pragma once
// What a player sees of a shown scene, in drawing order, for the layout check: every text with
// the box it is drawn in and the size it shrank to, the icons and controls beside the texts,
// the grids with their cells, and the pieces of the bursts in flight. What is hidden or
// see-through is left out. Each thing knows how many covers (the dimmed backdrop of a panel: a
// plain fill over the whole canvas that stops taps) were drawn before it: what lies under a
// panel's backdrop is out of play and no neighbour of what the panel shows.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextPainter.h"

namespace glimbo {

class SceneObject;
class Text;

struct SeenElement {
  SceneObject* object;
  Rect box;          // in world units: a text's drawn extent, an icon's or a control's rectangle
  const Text* text;  // null for icons and controls
  bool control;      // a button
  int cover;         // covers drawn before it
  // Texts only: the label's own box (in its object's space) and how it fits there.
  Rect local;
  TextPainter::Fit fit;
};

// A grid layout with the world boxes of its shown cells.
struct SeenGrid {
  SceneObject* object;
  Rect box;
  std::vector<std::pair<SceneObject*, Rect>> cells;
};

// The pieces of a burst in flight, drawn over everything seen before `drawnAfter`.
struct SeenBurst {
  SceneObject* object;
  std::vector<Rect> pieces;  // in world units, each the square its turning piece sweeps
  size_t drawnAfter;         // how many elements were drawn before the pieces
  int cover;
};

struct LayoutScan {
  Rect canvas;
  std::vector<SeenElement> elements;
  std::vector<SeenGrid> grids;
  std::vector<SeenBurst> bursts;

  static LayoutScan Of(SceneObject& root);
  // A box of an object's own space in world units (no screen rotates what the check reads).
  static Rect WorldBox(const SceneObject& object, const Rect& local);
};

}  // namespace glimbo
