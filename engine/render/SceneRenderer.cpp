/*
 * Walks the scene tree depth first and turns it into painter calls. Draw wipes the canvas and
 * hands each root child to DrawObject, which nests transforms and clips with Save and Restore but
 * passes opacity down as an argument. An object's own images and texts come first, in component
 * order, then its children, then its particles, so a burst lies over the subtree that owns it.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawingMetrics.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr double kPressedScale = 0.95;
constexpr float kDisabledAlpha = 0.45f;

// Whether a rectangle of the current space, widened by `margin` on every side, reaches into
// the area being drawn. A frame that redraws a part of the canvas skips laying out and
// painting everything else.
bool ReachesClip(const Painter& painter, const Rect& r, float margin) {
  const Rect clip = painter.ClipBounds();
  return r.x - margin < clip.x + clip.width && r.x + r.width + margin > clip.x && r.y - margin < clip.y + clip.height &&
         r.y + r.height + margin > clip.y;
}

}  // namespace

SceneRenderer::SceneRenderer() {
  Image::SetNativeSizeLookup([](const std::string& path) { return DrawingMetrics::Platform().PictureSize(path); });
}

SceneRenderer::~SceneRenderer() { Image::SetNativeSizeLookup(nullptr); }

void SceneRenderer::Draw(Painter& painter, Engine& engine) {
  painter.Save();
  const Vec2 canvas = engine.CanvasSize();
  painter.Clip({0, 0, canvas.x, canvas.y}, 0);
  // Wipes the area inside the clip first: in a partial redraw, translucent things would otherwise
  // build up over the pixels of the previous frame.
  painter.Paint(clear_);
  for (int i = 0; i < engine.Root().ChildCount(); ++i) DrawObject(painter, engine.Root().Child(i), 1.0f);
  painter.Restore();
}

void SceneRenderer::DrawObject(Painter& painter, SceneObject& object, float alpha) {
  if (!object.IsShown() || object.IsDestroyed()) return;
  // Opacities multiply on the way down: a disabled button in a group at 0.5 is drawn at 0.5 * 0.45
  // = 0.225, and so is its label.
  if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha();
  // A button that cannot be tapped yet looks it.
  if (const auto* button = object.GetComponent<Button>(); button && !button->interactable()) alpha *= kDisabledAlpha;
  if (alpha <= 0.002f) return;

  painter.Save();
  painter.Transform(object.Rect().LocalMatrix());
  const Rect rect = object.Rect().LocalRect();
  // Scaling about the centre keeps the button in place: a rectangle from 0 to 100 shrinks to 2.5
  // to 97.5. The children are drawn inside the same Save, so they shrink along.
  if (const auto* button = object.GetComponent<Button>(); button && button->IsPressed()) {
    const Vec2 c = rect.Center();
    painter.Translate(c.x, c.y);
    painter.Scale(kPressedScale, kPressedScale);
    painter.Translate(-c.x, -c.y);
  }
  for (const auto& component : object.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      if (ReachesClip(painter, rect, 0)) DrawImage(painter, *image, rect, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      // Glyphs may reach a little beyond the label's box (accents, descenders, a long word).
      if (ReachesClip(painter, rect, text->fontSize())) text_.Draw(painter, *text, rect, alpha);
    }
  }
  // Clipping only now leaves the object's own image and text uncut; the mask holds for the
  // children, until Restore.
  if (const auto* mask = object.GetComponent<RectMask>()) painter.Clip(rect, mask->cornerRadius);
  for (int i = 0; i < object.ChildCount(); ++i) DrawObject(painter, object.Child(i), alpha);
  painter.Restore();
  // Comes after Restore, so this object's own mask does not cut its particles, while the clips of
  // its ancestors still do.
  if (object.GetComponent<ParticleSystem>() != nullptr) DrawParticles(painter, object, alpha);
}

void SceneRenderer::DrawImage(Painter& painter, const Image& image, const Rect& rect, float alpha) {
  const Color c = image.color();
  // An invisible fill must not end the method while there is an outline, which has a colour and
  // opacity of its own.
  if (c.a * alpha <= 0.002f && image.outlineWidth() <= 0) return;
  painter.Save();
  // Clips rather than narrows, so corners and picture keep their shape: a bar 200 wide at 0.25
  // shows its left 50 units.
  if (image.fillAmount() < 1) painter.Clip({rect.x, rect.y, rect.width * image.fillAmount(), rect.height}, 0);
  if (image.picture().empty()) {
    painter.FillRoundedRect(rect, image.cornerRadius(), c.WithAlpha(c.a * alpha));
  } else if (const auto native = DrawingMetrics::Platform().PictureSize(image.picture())) {
    Rect box = rect;
    if (image.preserveAspect() && native->x > 0 && native->y > 0) {
      // The tighter side decides and the rest is split evenly: a 200 x 100 picture in a 100 x 100
      // box gets 0.5 and is drawn 100 x 50, 25 units down.
      const float fit = std::min(rect.width / native->x, rect.height / native->y);
      box = {rect.x + (rect.width - native->x * fit) / 2, rect.y + (rect.height - native->y * fit) / 2, native->x * fit,
             native->y * fit};
    }
    const bool tint = image.tinted() && !(c.r == 1 && c.g == 1 && c.b == 1);
    // The tint goes in opaque because its alpha is already part of the opacity; otherwise it would
    // count twice.
    painter.DrawPicture(image.picture(), box, tint ? std::optional(c.WithAlpha(1)) : std::nullopt, c.a * alpha);
  }
  painter.Restore();
  if (image.outlineWidth() > 0 && image.picture().empty()) {
    const Color o = image.outlineColor();
    const float w = image.outlineWidth();
    // The stroke is centred on its path, so insetting by half its width keeps it inside the
    // rectangle: at width 4, the path moves in by 2 and a radius of 10 becomes 8.
    painter.StrokeRoundedRect({rect.x + w / 2, rect.y + w / 2, rect.width - w, rect.height - w},
                              std::max(0.0f, image.cornerRadius() - w / 2), w, o.WithAlpha(o.a * alpha));
  }
}

void SceneRenderer::DrawParticles(Painter& painter, SceneObject& object, float alpha) {
  const auto* system = object.GetComponent<ParticleSystem>();
  if (!object.IsShownInHierarchy()) return;
  // Particles live in canvas space: draw them with the canvas scale only.
  painter.Save();
  painter.ResetTransform();
  for (const Particle& p : system->Particles()) {
    // Full opacity until the last 0.4 seconds of life, then a linear fade: 0.2 seconds before the
    // end it is 0.5.
    const float fade = std::clamp((p.life - p.age) / 0.4f, 0.0f, 1.0f);
    painter.Save();
    painter.Translate(p.position.x, p.position.y);
    painter.Rotate(p.rotation * M_PI / 180.0);
    // Narrowing the width by the cosine makes the piece seem to turn over; the floor of 0.15 keeps
    // a sliver visible when it is edge-on.
    const double flutter = std::max(0.15, std::abs(std::cos(static_cast<double>(p.flutterPhase))));
    painter.Scale(flutter, 1);
    painter.FillRoundedRect({-p.size.x / 2, -p.size.y / 2, p.size.x, p.size.y}, 0,
                            p.color.WithAlpha(p.color.a * alpha * fade));
    painter.Restore();
  }
  painter.Restore();
}

}  // namespace glimbo
