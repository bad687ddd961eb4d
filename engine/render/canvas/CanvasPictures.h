#pragma once
// The content pictures on the web: each picture's file in the module's content (SVG, else
// PNG) becomes one of the browser's images, which the browser draws at whatever size it is
// drawn at. An image arrives a moment after it is first asked for: until then it is not
// drawn and has no size, and when it arrives the game is asked to redraw (Redraw::Request)
// and the page's frame loop is woken (Module.glimboWake).
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace glimbo {

class CanvasPictures {
 public:
  // The picture's own size in layout units; none while it loads or when it cannot be read.
  // The first call starts loading it.
  static std::optional<Vec2> Size(const std::string& path);
  // Whether a picture asked for is still loading: a drawing made now may still change when it
  // arrives.
  static bool AnyLoading();

 private:
  struct Picture {
    enum class State { Loading, Arrived, Unreadable } state = State::Loading;
    std::string file;
    Vec2 size;
  };
  static std::map<std::string, Picture>& Pictures();
};

}  // namespace glimbo
