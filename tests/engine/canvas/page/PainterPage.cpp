// The browser's side of the painter comparison (tests/engine/canvas): draws the painter scene
// on the page's canvas with the Canvas 2D painter, again whenever the page wakes it (a
// picture arrived). Once both pictures are drawn, the title's tiles jump and only their
// region is redrawn. Then it writes to the console, where the test reads it, whether that
// frame drew a part alone ("redrew a part"), and the scene's layout check as the browser
// measures it: one line "layout fault: PATH" per fault, then "layout checked".
#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawingMetrics.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "tests/engine/canvas/PainterScene.h"

using namespace glimbo;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Page {
  Engine engine{std::make_unique<FakeClock>(), PainterScene::kCanvas};
  SceneRenderer renderer;
  bool jumped = false;
  bool lastDrawnAPart = false;
};

Page& ThePage() {
  static Page page;
  return page;
}

bool PicturesArrived() {
  DrawingMetrics& metrics = DrawingMetrics::Platform();
  return metrics.PictureSize("pictures/icons/star") && metrics.PictureSize("pictures/languages/Turkish");
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void painter_page_frame() {
  Page& page = ThePage();
  page.engine.Step(kFrame);
  if (page.jumped || !PicturesArrived()) return;
  page.jumped = true;
  PainterScene::Jump(page.engine.Root());
  page.engine.Step(kFrame);
  if (page.lastDrawnAPart) std::cout << "redrew a part\n";
  for (const LayoutFault& fault : LayoutCheck::Find(page.engine.Root())) {
    std::cout << "layout fault: " << fault.path << "\n";
  }
  std::cout << "layout checked" << std::endl;
}

int main() {
  Resources::SetRoot("/content");
  Page& page = ThePage();
  PainterScene::Build(page.engine.Root());
  page.engine.SetDrawStep([&page](const std::optional<Rect>& area) {
    page.lastDrawnAPart = area.has_value();
    CanvasPainter painter({0, 0}, PainterScene::kScale, area);
    page.renderer.Draw(painter, page.engine);
  });
  page.engine.Start();
  page.engine.Step(kFrame);
  return 0;
}
