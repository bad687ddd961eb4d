/*
 * Passes changes to the drawn state through Redraw::Assign and sizes the rectangle to its picture
 * through a lookup shared by all images.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Redraw.h"
#include "engine/core/SceneObject.h"

namespace glimbo {
namespace {
// A local static is built on first use, so the lookup can be installed at any point of start-up.
std::function<std::optional<Vec2>(const std::string&)>& NativeSizeLookup() {
  static std::function<std::optional<Vec2>(const std::string&)> lookup;
  return lookup;
}
}  // namespace

void Image::SetNativeSizeLookup(std::function<std::optional<Vec2>(const std::string&)> lookup) {
  NativeSizeLookup() = std::move(lookup);
}

void Image::SetPicture(std::string path) { Redraw::Assign(picture_, std::move(path)); }

void Image::SetColor(Color color) { Redraw::Assign(color_, color); }

void Image::SetTinted(bool tinted) { Redraw::Assign(tinted_, tinted); }

void Image::SetCornerRadius(float radius) { Redraw::Assign(cornerRadius_, radius); }

void Image::SetOutline(float width, Color color) {
  Redraw::Assign(outlineWidth_, width);
  Redraw::Assign(outlineColor_, color);
}

void Image::SetFillAmount(float amount) { Redraw::Assign(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetPreserveAspect(bool preserve) { Redraw::Assign(preserveAspect_, preserve); }

void Image::SetNativeSize() {
  if (picture_.empty() || !NativeSizeLookup()) return;
  if (const auto size = NativeSizeLookup()(picture_)) {
    RectTransform& rect = Rect();
    // This is the part of the size that does not come from sizeDelta. At size 300 with sizeDelta
    // 100 it is 200, so a picture 64 wide needs -136.
    const Vec2 span = rect.Size() - rect.sizeDelta();
    rect.SetSizeDelta(*size - span);
  }
}

}  // namespace glimbo
