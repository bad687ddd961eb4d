#include "client/scene/Style.h"

#include "client/scene/DesignTable.h"

namespace glimbo {

const Style& Style::Get() {
  static const Style style = [] {
    const DesignTable values("ui/style");
    const auto get = [&](const char* key) { return values.Get<float>(key); };
    return Style{get("titleSize"),       get("headerSize"),       get("bodySize"),
                 get("smallSize"),       get("margin"),           get("gap"),
                 get("wideGap"),         get("buttonRadius"),     get("panelRadius"),
                 get("buttonHeight"),    get("iconButtonSize"),   get("topBarHeight"),
                 get("buttonTextSize"),  get("buttonLabelInset"), get("iconInsetRate"),
                 get("panelButtonWidth")};
  }();
  return style;
}

}  // namespace glimbo
