#include "engine/render/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/CanvasGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// Less than this much of a unit is rounding, not a fault.
constexpr float kTolerance = 1.0f;
// The room a text keeps from its neighbours: closer, it reads as touching them.
constexpr float kClearance = 3.0f;
constexpr float kSeeThrough = 0.05f;

// A box of the layout space in world units, without rotation (no screen rotates its texts).
Rect WorldBox(SceneObject& object, const Rect& local) {
  const Affine world = object.Rect().WorldMatrix();
  const Vec2 a = world.Apply({local.x, local.y});
  const Vec2 b = world.Apply({local.x + local.width, local.y + local.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.x + inner.width <= outer.x + outer.width + kTolerance &&
         inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

bool Overlap(const Rect& a, const Rect& b, float margin) {
  const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) + margin;
  const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) + margin;
  return width > kTolerance && height > kTolerance;
}

float Opacity(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const auto* group = o->GetComponent<CanvasGroup>()) alpha *= group->alpha();
  }
  return alpha;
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

struct Element {
  SceneObject* object;
  Rect box;          // what it covers: a text's drawn extent, an icon's or a control's rectangle
  const Text* text;  // null for icons and controls
  int cover;         // how many covers were drawn before it
};

// A plain fill over the whole canvas that stops taps: the dimmed backdrop of a panel. What was
// drawn before it lies under the panel, out of play, and is not its neighbour.
bool IsCover(const SceneObject& object, const Rect& box, const Rect& canvas) {
  const Image* image = object.GetComponent<Image>();
  return image != nullptr && image->picture().empty() && image->BlocksPointer() &&
         box.width >= canvas.width - kTolerance && box.height >= canvas.height - kTolerance;
}

std::string Number(float value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

struct Collection {
  Rect canvas;
  int covers = 0;
  std::vector<Element> elements;
  std::vector<LayoutFault> faults;
};

void Collect(SceneObject& object, Collection& found) {
  if (!object.IsShown() || object.IsDestroyed() || Opacity(object) < kSeeThrough) return;
  const Rect local = object.Rect().LocalRect();
  if (IsCover(object, WorldBox(object, local), found.canvas)) ++found.covers;
  std::vector<Element>& elements = found.elements;
  const int cover = found.covers;
  if (const Text* text = object.GetComponent<Text>(); text != nullptr && !text->text().empty()) {
    const TextPainter::Fit fit = TextPainter::FitInto(*text, {local.width, local.height});
    const Rect drawn = TextPainter::Placed(*text, local, fit.size);
    const auto fault = [&](const std::string& problem) {
      found.faults.push_back({object.Path(), text->text(), problem});
    };
    if (fit.size.x > local.width + kTolerance || fit.size.y > local.height + kTolerance) {
      fault("takes " + Number(fit.size.x) + " x " + Number(fit.size.y) + " in a box of " + Number(local.width) + " x " +
            Number(local.height));
    }
    if (text->wrap() && TextPainter::WidestWord(*text, fit.fontSize) > local.width + kTolerance) {
      fault("has a word wider than its box of " + Number(local.width) + ", broken between letters");
    }
    elements.push_back({&object, WorldBox(object, drawn), text, cover});
  } else if (const Image* image = object.GetComponent<Image>(); image != nullptr && !image->picture().empty()) {
    elements.push_back({&object, WorldBox(object, local), nullptr, cover});
  } else if (object.GetComponent<Button>() != nullptr) {
    elements.push_back({&object, WorldBox(object, local), nullptr, cover});
  }
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), found);
}

}  // namespace

std::vector<LayoutFault> LayoutCheck::Find(SceneObject& root) {
  Collection found;
  found.canvas = WorldBox(root, root.Rect().LocalRect());
  Collect(root, found);
  const std::vector<Element>& elements = found.elements;
  std::vector<LayoutFault>& faults = found.faults;
  for (size_t i = 0; i < elements.size(); ++i) {
    const Element& text = elements[i];
    if (text.text == nullptr) continue;
    for (size_t j = 0; j < elements.size(); ++j) {
      const Element& other = elements[j];
      // A pair of texts is told once; a text inside a control (a button's caption) is its own.
      if (i == j || (other.text != nullptr && j < i)) continue;
      if (IsWithin(*text.object, *other.object) || IsWithin(*other.object, *text.object)) continue;
      if (LayerOf(*text.object) != LayerOf(*other.object) || text.cover != other.cover) continue;
      // A text wholly on a picture or a control is written on it (a row's background), not into it.
      if (other.text == nullptr && Contains(other.box, text.box)) continue;
      if (!Overlap(text.box, other.box, kClearance)) continue;
      faults.push_back({text.object->Path(), text.text->text(), "runs into " + other.object->Path()});
    }
  }
  return std::move(faults);
}

std::string LayoutCheck::Describe(const std::vector<LayoutFault>& faults) {
  std::string lines;
  for (const LayoutFault& fault : faults) lines += fault.path + " \"" + fault.text + "\" " + fault.problem + "\n";
  return lines;
}

}  // namespace glimbo
