#pragma once
// A component that shows one theme key on an element of its object. It registers with the
// theme manager at creation and paints itself then, so it follows the theme from the start;
// code that changes what the element shows sets a new key, which later switches repaint.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class ThemeComponentBase : public Component {
 public:
  explicit ThemeComponentBase(std::string key = "") : dataKey(std::move(key)) {}

  std::string dataKey;

  virtual void UpdateComponent() = 0;
  virtual void UpdateComponentWithDataKey(const std::string& key);

 protected:
  void Awake() override;
};

}  // namespace glimbo
