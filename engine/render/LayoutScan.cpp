/*
 * Walks a scene from its root and records the texts, pictures, controls, grids and bursts on show,
 * with their boxes in world units, for LayoutCheck to compare. The canvas box is set before the
 * walk, since backdrops are recognised by measuring against it. One cover counter runs through the
 * whole recursion, so the order of the visits decides which elements count as lying under a
 * backdrop.
 */
#include "engine/render/LayoutScan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// Less than this much of a unit is rounding.
constexpr float kTolerance = 1.0f;
constexpr float kSeeThrough = 0.05f;

// Groups multiply up to the root: 0.2 inside 0.2 gives 0.04, below kSeeThrough, so Scan skips that
// object and its whole subtree.
float Opacity(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha();
  }
  return alpha;
}

bool IsCover(const SceneObject& object, const Rect& box, const Rect& canvas) {
  const Image* image = object.GetComponent<Image>();
  return image != nullptr && image->picture().empty() && image->BlocksPointer() &&
         box.width >= canvas.width - kTolerance && box.height >= canvas.height - kTolerance;
}

void Scan(SceneObject& object, LayoutScan& seen, int& covers) {
  if (!object.IsShown() || object.IsDestroyed() || Opacity(object) < kSeeThrough) return;
  const Rect local = object.Rect().LocalRect();
  const Rect box = LayoutScan::WorldBox(object, local);
  // The count only grows. Elements recorded before a backdrop keep the lower number, and
  // LayoutCheck compares only elements with equal numbers.
  if (IsCover(object, box, seen.canvas)) ++covers;
  const bool control = object.GetComponent<Button>() != nullptr;
  if (const Text* text = object.GetComponent<Text>(); text != nullptr && !text->text().empty()) {
    const TextPainter::Fit fit = TextPainter::FitInto(*text, {local.width, local.height});
    // The box is that of the fitted text, not of its object, so empty room around a short label
    // touches nothing.
    const Rect drawn = LayoutScan::WorldBox(object, TextPainter::Placed(*text, local, fit.size));
    seen.elements.push_back({&object, drawn, text, control, covers, local, fit});
  } else if (const Image* image = object.GetComponent<Image>();
             control || (image != nullptr && !image->picture().empty())) {
    seen.elements.push_back({&object, box, nullptr, control, covers, local, {}});
  }
  if (object.GetComponent<GridLayoutGroup>() != nullptr) {
    SeenGrid grid{&object, box, {}};
    for (int i = 0; i < object.ChildCount(); ++i) {
      SceneObject& cell = object.Child(i);
      if (cell.IsShown()) grid.cells.emplace_back(&cell, LayoutScan::WorldBox(cell, cell.Rect().LocalRect()));
    }
    seen.grids.push_back(std::move(grid));
  }
  for (int i = 0; i < object.ChildCount(); ++i) Scan(object.Child(i), seen, covers);
  // A burst's pieces are drawn after the object's children, in canvas units.
  if (const auto* burst = object.GetComponent<ParticleSystem>(); burst != nullptr && burst->IsPlaying()) {
    // Taken after the children are scanned: with 7 elements recorded so far, the pieces are
    // checked against indexes 0 to 6.
    SeenBurst pieces{&object, {}, seen.elements.size(), covers};
    for (const Particle& piece : burst->Particles()) {
      // A 4 x 10 piece counts as a 10 x 10 square around its position.
      const float side = std::max(piece.size.x, piece.size.y);
      pieces.pieces.push_back({piece.position.x - side / 2, piece.position.y - side / 2, side, side});
    }
    seen.bursts.push_back(std::move(pieces));
  }
}

}  // namespace

Rect LayoutScan::WorldBox(const SceneObject& object, const Rect& local) {
  const Affine world = object.Rect().WorldMatrix();
  // Mirroring can swap the two corners, so the smaller coordinate and the absolute difference keep
  // width and height from going negative.
  const Vec2 a = world.Apply({local.x, local.y});
  const Vec2 b = world.Apply({local.x + local.width, local.y + local.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

LayoutScan LayoutScan::Of(SceneObject& root) {
  LayoutScan seen;
  seen.canvas = WorldBox(root, root.Rect().LocalRect());
  int covers = 0;
  Scan(root, seen, covers);
  return seen;
}

}  // namespace glimbo
