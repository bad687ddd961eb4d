/*
 * Registers a theme component with the manager and then paints it; with no manager it logs an
 * error and stays unregistered, so later theme switches do not reach it.
 */
#include "client/presentation/ThemeComponentBase.h"

#include "client/presentation/ThemeManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

void ThemeComponentBase::UpdateComponentWithDataKey(const std::string& key) {
  // Stored before painting, because later repaints come without a key and rely on dataKey.
  dataKey = key;
  UpdateComponent();
}

void ThemeComponentBase::Awake() {
  if (ThemeManager::Instance == nullptr) {
    Log::Error("A theme component was created before the theme manager: " + Object().Path());
    return;
  }
  ThemeManager::Instance->AddComponentReference(this);
  UpdateComponent();
}

}  // namespace glimbo
