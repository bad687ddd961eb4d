/*
 * Reads the shared look from the style table on the first call and hands out the same constant
 * object from then on.
 */
#include "client/scene/Style.h"

#include "client/scene/DesignTable.h"

namespace glimbo {

const Style& Style::Get() {
  // A static local is initialised once, even when threads race for it. If a read throws, it stays
  // uninitialised and the next call tries again.
  static const Style style = [] {
    const DesignTable values("ui/style");
    const auto get = [&](const char* key) { return values.Get<float>(key); };
    const DesignTable smallest = values.Get<DesignTable>("smallestLegibleSizes");
    // Pairs each type size with the smallest size it may shrink to.
    const LegibleSizes legible{{{get("titleSize"), smallest.Get<float>("title")},
                                {get("headerSize"), smallest.Get<float>("header")},
                                {get("bodySize"), smallest.Get<float>("body")},
                                {get("smallSize"), smallest.Get<float>("small")}}};
    // Filled by position, so the order must follow the fields of Style; two swapped floats would
    // still compile.
    return Style{get("titleSize"),
                 get("headerSize"),
                 get("bodySize"),
                 get("smallSize"),
                 get("margin"),
                 get("gap"),
                 get("wideGap"),
                 get("buttonRadius"),
                 get("panelRadius"),
                 get("buttonHeight"),
                 get("iconButtonSize"),
                 get("topBarHeight"),
                 get("buttonTextSize"),
                 get("buttonLabelInset"),
                 get("iconInsetRate"),
                 get("panelButtonWidth"),
                 legible};
  }();
  return style;
}

}  // namespace glimbo
