/*
 * Finds the Text at the first paint and keeps it; while the label or the theme manager is missing,
 * a repaint does nothing.
 */
#include "client/presentation/ThemeTextColor.h"

#include "client/presentation/ThemeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace glimbo {

void ThemeTextColor::UpdateComponent() {
  if (text_ == nullptr) text_ = Object().GetComponent<Text>();
  if (text_ == nullptr || ThemeManager::Instance == nullptr) return;
  text_->SetColor(ThemeManager::Instance->GetColor(dataKey));
}

}  // namespace glimbo
