/*
 * Finds the Image at the first paint and keeps it; while the image or the theme manager is
 * missing, a repaint does nothing.
 */
#include "client/presentation/ThemeImageColor.h"

#include "client/presentation/ThemeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {

void ThemeImageColor::UpdateComponent() {
  if (image_ == nullptr) image_ = Object().GetComponent<Image>();
  if (image_ == nullptr || ThemeManager::Instance == nullptr) return;
  image_->SetColor(ThemeManager::Instance->GetColor(dataKey));
}

}  // namespace glimbo
