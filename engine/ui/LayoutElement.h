#pragma once
// What an object asks of the layout group that places it. A negative value means unset:
// the group then uses the object's own size.
#include "engine/core/Component.h"

namespace glimbo {

class LayoutElement : public Component {
 public:
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  // Share of the space left over after every preferred size, among the group's children.
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  // Leaves the object out of its parent's layout altogether.
  bool ignoreLayout = false;

  void SetMinHeight(float h);
  void SetPreferredHeight(float h);
};

}  // namespace glimbo
