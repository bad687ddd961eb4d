/*
 * Works like the colour component, but a key with no picture in the theme or the defaults sets an
 * empty path.
 */
#include "client/presentation/ThemeImageSprite.h"

#include "client/presentation/ThemeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace glimbo {

void ThemeImageSprite::UpdateComponent() {
  if (image_ == nullptr) image_ = Object().GetComponent<Image>();
  if (image_ == nullptr || ThemeManager::Instance == nullptr) return;
  image_->SetPicture(ThemeManager::Instance->GetSprite(dataKey).value_or(""));
}

}  // namespace glimbo
