#include "engine/render/canvas/CanvasPictures.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Resources.h"

extern "C" {
// engine/render/canvas/Canvas2d.js
int glimbo_canvas_picture(const char* path, const char* file, double* sizeOut);

// An image finished loading (or failed to): what is drawn changes.
EMSCRIPTEN_KEEPALIVE void glimbo_canvas_picture_arrived() { glimbo::Redraw::Request(); }
}

namespace glimbo {

std::map<std::string, CanvasPictures::Picture>& CanvasPictures::Pictures() {
  static auto& pictures = *new std::map<std::string, Picture>();
  return pictures;
}

std::optional<Vec2> CanvasPictures::Size(const std::string& path) {
  auto [found, added] = Pictures().try_emplace(path);
  Picture& picture = found->second;
  if (added) {
    if (const auto file = Resources::Find(path, {".svg", ".png"})) {
      picture.file = file->string();
    } else {
      Log::Warning("Picture not found: " + path);
      picture.state = Picture::State::Unreadable;
    }
  }
  if (picture.state == Picture::State::Loading) {
    double size[2] = {0, 0};
    const int state = glimbo_canvas_picture(path.c_str(), picture.file.c_str(), size);
    if (state > 0) {
      picture.state = Picture::State::Arrived;
      picture.size = {static_cast<float>(size[0]), static_cast<float>(size[1])};
    } else if (state < 0) {
      Log::Error("Picture " + path + " cannot be read");
      picture.state = Picture::State::Unreadable;
    }
  }
  if (picture.state != Picture::State::Arrived) return std::nullopt;
  return picture.size;
}

bool CanvasPictures::AnyLoading() {
  // A picture that arrived since it was last asked for (one that is not drawn now) is only
  // known to have arrived once it is asked again.
  for (const auto& [path, picture] : Pictures()) {
    if (picture.state != Picture::State::Loading) continue;
    Size(path);
    if (picture.state == Picture::State::Loading) return true;
  }
  return false;
}

}  // namespace glimbo
