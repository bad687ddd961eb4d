#include "client/scene/Style.h"

#include "client/scene/DesignValues.h"

namespace glimbo {

const Style& Style::Get() {
  static const Style style = [] {
    const std::string file = "ui/style";
    const auto v = DesignValues::Read(file);
    const auto get = [&](const char* key) { return DesignValues::Get<float>(v, key, file); };
    return Style{get("titleSize"),    get("headerSize"),   get("bodySize"),       get("smallSize"),
                 get("margin"),       get("gap"),          get("wideGap"),        get("buttonRadius"),
                 get("panelRadius"),  get("buttonHeight"), get("iconButtonSize"), get("topBarHeight")};
  }();
  return style;
}

}  // namespace glimbo
