#pragma once
// A screen or panel that answers the system back key (Escape on the desktop). Each press goes
// to the top-most shown target only, the one drawn over all others, so the key closes what is
// on top and nothing beneath it. A press with no target shown does nothing; a press while a
// text field has the focus only leaves the field.
#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace glimbo {

class BackKeyTarget : public Component {
 public:
  explicit BackKeyTarget(std::function<void()> onBack) : onBack_(std::move(onBack)) {}

  void Press() {
    if (onBack_) onBack_();
  }

 private:
  std::function<void()> onBack_;
};

}  // namespace glimbo
