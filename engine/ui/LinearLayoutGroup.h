#pragma once
// Stacks the children along one axis with a gap between them. Along the axis a child takes
// its preferred size (its layout element's, else its own), the space left over goes to the
// flexible children by their shares, and when space is short every child shrinks towards
// its minimum. Across the axis a child fills the inner rectangle when controlled, else keeps
// its size and is aligned.
#include "engine/ui/LayoutGroup.h"

namespace glimbo {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildSizeAlongAxis = true;
  bool fillAcrossAxis = true;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void LayoutStep() override;

 private:
  struct Sizes {
    float min;
    float preferred;
    float flexible;
  };
  Sizes AlongAxis(SceneObject& child) const;

  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace glimbo
