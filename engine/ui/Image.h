#pragma once
// A picture or a plain rounded rectangle. With a picture (a resource path such as
// "Icons/Help") the colour tints it; without one the rectangle is filled with the colour.
// fillAmount below 1 shows only the left part (progress bars).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/PointerTarget.h"

namespace glimbo {

class Image : public Component, public PointerTarget {
 public:
  const std::string& picture() const { return picture_; }
  void SetPicture(std::string path);
  Color color() const { return color_; }
  void SetColor(Color color);
  // A picture drawn in its own colours, untinted (flags, avatar parts).
  bool tinted() const { return tinted_; }
  void SetTinted(bool tinted);
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);
  float outlineWidth() const { return outlineWidth_; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutline(float width, Color color);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);
  // Sizes the rectangle to the picture's own size.
  void SetNativeSize();

  // Whether the image stops the pointer (true by default, as a panel's background should).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  bool BlocksPointer() const override { return raycastTarget_ && color_.a > 0; }
  bool ReactsToPointer() const override { return false; }

  // The drawing layer tells the UI how large a picture is.
  static void SetNativeSizeLookup(std::function<std::optional<Vec2>(const std::string&)> lookup);

 private:
  std::string picture_;
  Color color_ = Color::White();
  bool tinted_ = true;
  float cornerRadius_ = 0;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::Clear();
  float fillAmount_ = 1;
  bool preserveAspect_ = true;
  bool raycastTarget_ = true;
};

}  // namespace glimbo
