/*
 * Keeps a list of living panels in creation order and closes the last one that is shown.
 */
#include "client/ui/PanelCloser.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace glimbo {

void PanelCloser::Awake() { panels.push_back(this); }

// The list holds bare pointers, so a destroyed panel has to leave it.
PanelCloser::~PanelCloser() { std::erase(panels, this); }

bool PanelCloser::CloseTopmost() {
  const auto open = std::find_if(panels.rbegin(), panels.rend(),
                                 [](const PanelCloser* panel) { return panel->Object().IsShownInHierarchy(); });
  if (open == panels.rend()) return false;
  // A panel without a close action still counts as found.
  if ((*open)->close) (*open)->close();
  return true;
}

}  // namespace glimbo
