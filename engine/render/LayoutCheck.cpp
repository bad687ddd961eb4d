#include "engine/render/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/render/LayoutScan.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// Less than this much of a unit is rounding, not a fault.
constexpr float kTolerance = 1.0f;
// Closer than this to an icon, a control or the line above or below, a text touches it.
constexpr float kClearance = 2.0f;
// Two labels side by side stand farther apart than a word space (about a third of their size),
// or they read as one phrase: half their size keeps them apart.
constexpr float kSideBySideGap = 0.5f;
// Two sizes of one role closer than this are the same size.
constexpr float kSameSize = 0.5f;

std::string Number(float value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

// How far two boxes overlap along each axis; a negative figure is the gap between them.
Vec2 Overlap(const Rect& a, const Rect& b) {
  return {std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x),
          std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y)};
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.x + inner.width <= outer.x + outer.width + kTolerance &&
         inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

bool IsWithin(const SceneObject& inner, const SceneObject& outer) {
  for (const SceneObject* o = &inner; o != nullptr; o = o->Parent()) {
    if (o == &outer) return true;
  }
  return false;
}

// The screen or panel an object belongs to: its ancestor just below the root.
const SceneObject* LayerOf(const SceneObject& object) {
  const SceneObject* layer = &object;
  while (layer->Parent() != nullptr && layer->Parent()->Parent() != nullptr) layer = layer->Parent();
  return layer;
}

// Paragraphs of one role set side by side: under one parent, or of one name under sibling
// parents (the captions of a row of figures). Only wrapping texts: a one-line label (a name, a
// short caption) shrinks to fit its own box and may differ from its neighbours.
bool AreSiblings(const SeenElement& a, const SeenElement& b) {
  const Text& x = *a.text;
  const Text& y = *b.text;
  if (!x.wrap() || !y.wrap()) return false;
  if (x.fontSize() != y.fontSize() || x.bold() != y.bold() || x.monospace() != y.monospace()) return false;
  const SceneObject* p = a.object->Parent();
  const SceneObject* q = b.object->Parent();
  if (p == q) return true;
  return p != nullptr && q != nullptr && p->Parent() == q->Parent() && a.object->Name() == b.object->Name();
}

void CheckBox(const SeenElement& seen, const LegibleSizes& legible, std::vector<LayoutFault>& faults) {
  const Text& text = *seen.text;
  const auto fault = [&](const std::string& problem) { faults.push_back({seen.object->Path(), text.text(), problem}); };
  const Vec2 used = seen.fit.size;
  if (used.x > seen.local.width + kTolerance || used.y > seen.local.height + kTolerance) {
    fault("takes " + Number(used.x) + " x " + Number(used.y) + " in a box of " + Number(seen.local.width) + " x " +
          Number(seen.local.height));
  }
  if (text.wrap() && TextPainter::WidestWord(text, seen.fit.fontSize) > seen.local.width + kTolerance) {
    fault("has a word wider than its box of " + Number(seen.local.width) + ", broken between letters");
  }
  const float smallest = legible.SmallestFor(text.fontSize());
  if (seen.fit.fontSize < smallest - kSameSize) {
    fault("shrinks to " + Number(seen.fit.fontSize) + ", below " + Number(smallest) +
          ", the smallest legible size of its role (" + Number(text.fontSize()) + ")");
  }
}

void CheckSiblingSizes(const std::vector<SeenElement>& texts, std::vector<LayoutFault>& faults) {
  for (const SeenElement& text : texts) {
    const SeenElement* largest = nullptr;
    for (const SeenElement& other : texts) {
      if (&other == &text || !AreSiblings(text, other)) continue;
      if (other.fit.fontSize > text.fit.fontSize + kSameSize &&
          (largest == nullptr || other.fit.fontSize > largest->fit.fontSize)) {
        largest = &other;
      }
    }
    if (largest == nullptr) continue;
    faults.push_back({text.object->Path(), text.text->text(),
                      "is drawn at " + Number(text.fit.fontSize) + ", smaller than its sibling " +
                          largest->object->Path() + " at " + Number(largest->fit.fontSize)});
  }
}

// What is wrong between a text and a neighbour of its screen or panel, if anything.
std::string NeighbourProblem(const SeenElement& text, const SeenElement& other) {
  const Vec2 overlap = Overlap(text.box, other.box);
  const std::string path = other.object->Path();
  if (other.text == nullptr) {
    // A text wholly on a picture or a control is written on it (a row's background), not into it.
    if (Contains(other.box, text.box)) return "";
    return overlap.x > -kClearance && overlap.y > -kClearance ? "runs into " + path : "";
  }
  if (overlap.x > kTolerance && overlap.y > kTolerance) return "overprints " + path;
  const float sideBySide = kSideBySideGap * std::max(text.fit.fontSize, other.fit.fontSize);
  const bool onOneLine = overlap.y > kTolerance && overlap.x > -sideBySide;
  const bool stacked = overlap.x > kTolerance && overlap.y > -kClearance;
  return onOneLine || stacked ? "touches " + path : "";
}

void CheckNeighbours(const std::vector<SeenElement>& elements, std::vector<LayoutFault>& faults) {
  for (size_t i = 0; i < elements.size(); ++i) {
    const SeenElement& text = elements[i];
    if (text.text == nullptr) continue;
    for (size_t j = 0; j < elements.size(); ++j) {
      const SeenElement& other = elements[j];
      // A pair of texts is told once; a text inside a control (a button's caption) is its own.
      if (i == j || (other.text != nullptr && j < i)) continue;
      if (IsWithin(*text.object, *other.object) || IsWithin(*other.object, *text.object)) continue;
      if (LayerOf(*text.object) != LayerOf(*other.object) || text.cover != other.cover) continue;
      const std::string problem = NeighbourProblem(text, other);
      if (!problem.empty()) faults.push_back({text.object->Path(), text.text->text(), problem});
    }
  }
}

void CheckGrids(const std::vector<SeenGrid>& grids, std::vector<LayoutFault>& faults) {
  for (const SeenGrid& grid : grids) {
    float worst = kTolerance;
    const SceneObject* cut = nullptr;
    for (const auto& [cell, box] : grid.cells) {
      const float out = std::max({grid.box.x - box.x, box.x + box.width - grid.box.x - grid.box.width,
                                  grid.box.y - box.y, box.y + box.height - grid.box.y - grid.box.height});
      if (out > worst) {
        worst = out;
        cut = cell;
      }
    }
    if (cut != nullptr) {
      faults.push_back(
          {grid.object->Path(), "", "cuts its cell " + cut->Name() + ", " + Number(worst) + " beyond its box"});
    }
  }
}

void CheckBursts(const LayoutScan& seen, std::vector<LayoutFault>& faults) {
  for (const SeenBurst& burst : seen.bursts) {
    for (size_t i = 0; i < burst.drawnAfter; ++i) {
      const SeenElement& under = seen.elements[i];
      if ((under.text == nullptr && !under.control) || under.cover != burst.cover) continue;
      const bool covered = std::any_of(burst.pieces.begin(), burst.pieces.end(), [&](const Rect& piece) {
        const Vec2 overlap = Overlap(piece, under.box);
        return overlap.x > 0 && overlap.y > 0;
      });
      if (covered) {
        faults.push_back({under.object->Path(), under.text != nullptr ? under.text->text() : "",
                          "lies under the pieces of " + burst.object->Path()});
      }
    }
  }
}

}  // namespace

float LegibleSizes::SmallestFor(float setSize) const {
  if (roles.empty()) return 0;
  const std::pair<float, float>* role = nullptr;
  for (const auto& candidate : roles) {
    if (candidate.first <= setSize && (role == nullptr || candidate.first > role->first)) role = &candidate;
  }
  return role != nullptr ? role->second : setSize;
}

std::vector<LayoutFault> LayoutCheck::Find(SceneObject& root, const LegibleSizes& legible) {
  const LayoutScan seen = LayoutScan::Of(root);
  std::vector<LayoutFault> faults;
  std::vector<SeenElement> texts;
  for (const SeenElement& element : seen.elements) {
    if (element.text == nullptr) continue;
    CheckBox(element, legible, faults);
    texts.push_back(element);
  }
  CheckSiblingSizes(texts, faults);
  CheckNeighbours(seen.elements, faults);
  CheckGrids(seen.grids, faults);
  CheckBursts(seen, faults);
  return faults;
}

std::string LayoutCheck::Describe(const std::vector<LayoutFault>& faults) {
  std::string lines;
  for (const LayoutFault& fault : faults) {
    lines += fault.path + (fault.text.empty() ? "" : " \"" + fault.text + "\"") + " " + fault.problem + "\n";
  }
  return lines;
}

}  // namespace glimbo
