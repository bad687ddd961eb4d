#pragma once
// The look shared by every screen: type sizes, spacing and corner radii (content/ui/style.json).
#include "engine/render/LayoutCheck.h"

namespace glimbo {

struct Style {
  float titleSize;
  float headerSize;
  float bodySize;
  float smallSize;
  float margin;
  float gap;
  float wideGap;
  float buttonRadius;
  float panelRadius;
  float buttonHeight;
  float iconButtonSize;
  float topBarHeight;
  float buttonTextSize;
  // Between a text button's edge and its caption.
  float buttonLabelInset;
  // Between an icon button's edge and its icon, as a share of the button's size.
  float iconInsetRate;
  // The action button at the foot of a panel's card (OK, rate, send).
  float panelButtonWidth;
  // How far a label of each type size (title, header, body, small) may shrink and still read.
  LegibleSizes legibleSizes;

  // Read once from the content; throws when the file is missing or incomplete.
  static const Style& Get();
};

}  // namespace glimbo
