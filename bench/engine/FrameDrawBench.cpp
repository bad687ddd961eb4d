// What one frame of the busiest game screen and of the game's board screen costs headless:
// drawn at the default canvas (420 x 860 layout units) at a HiDPI scale of 2, i.e. into an
// image of 840 x 1720 pixels.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/engine/SampleMatchScreen.h"
#include "client/app/GameHost.h"
#include "client/screens/ScreenshotScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cairo/CairoPainter.h"
#include "engine/render/cairo/PictureCache.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

constexpr double kScale = 2;
constexpr double kFrameSeconds = 1.0 / 60.0;

// An image of the window's pixel size for an engine's canvas, and frames drawn into it.
class FrameImage {
 public:
  explicit FrameImage(Engine& engine) : engine_(engine) {
    const Vec2 canvas = engine_.CanvasSize();
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(canvas.x * kScale),
                                          static_cast<int>(canvas.y * kScale));
    cr_ = cairo_create(surface_);
  }
  ~FrameImage() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  FrameImage(const FrameImage&) = delete;
  FrameImage& operator=(const FrameImage&) = delete;

  void Draw(SceneRenderer& renderer, PictureCache& pictures = PictureCache::Shared()) {
    CairoPainter painter(cr_, kScale, pictures);
    renderer.Draw(painter, engine_);
    cairo_surface_flush(surface_);
  }
  void Report(benchmark::State& state) {
    state.counters["elements"] = SampleMatchScreen::CountDrawnElements(engine_.Root());
    state.counters["pixels"] = cairo_image_surface_get_width(surface_) * cairo_image_surface_get_height(surface_);
  }

 private:
  Engine& engine_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// The sample screen, laid out by one frame, and its image.
class FrameScene {
 public:
  FrameScene() : engine_(std::make_unique<FakeClock>()), image_(engine_) {
    SampleMatchScreen::Build(engine_.Root());
    engine_.Start();
    engine_.Step(kFrameSeconds);
  }

  Engine& engine() { return engine_; }
  void Draw(SceneRenderer& renderer, PictureCache& pictures = PictureCache::Shared()) {
    image_.Draw(renderer, pictures);
  }
  void Report(benchmark::State& state) { image_.Report(state); }

 private:
  Engine engine_;
  FrameImage image_;
};

// A frame of a screen already shown: the pictures are rasterized and kept at this size.
void BM_DrawFrame(benchmark::State& state) {
  FrameScene scene;
  SceneRenderer renderer;
  scene.Draw(renderer);
  for (auto _ : state) scene.Draw(renderer);
  scene.Report(state);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// A frame of an animation that scales text, as a typed letter's pop (1 -> 1.12 -> 1) or the
// menu letters' jump do: the board's lettered tiles are drawn at a new scale every frame.
// The argument is how many such frames were drawn before the timed ones (untimed): the
// fonts' caches are shared by the whole process, so a long-running game pays what they hold.
void BM_DrawFrameWhileLettersScale(benchmark::State& state) {
  FrameScene scene;
  SceneRenderer renderer;
  std::vector<RectTransform*> lettered;
  for (Text* text : scene.engine().Root().Find("MatchScreen/Board")->GetComponentsInChildren<Text>()) {
    lettered.push_back(&text->Rect());
  }
  int frame = 0;
  const auto drawNextFrame = [&] {
    const float scale = 1 + 0.12f * std::abs(std::sin(++frame * 0.05f));
    for (RectTransform* rect : lettered) rect->SetLocalScale({scale, scale, 1});
    scene.Draw(renderer);
  };
  for (int64_t i = 0; i <= state.range(0); ++i) drawNextFrame();
  for (auto _ : state) drawNextFrame();
  state.counters["scaledTiles"] = static_cast<double>(lettered.size());
  scene.Report(state);
}
BENCHMARK(BM_DrawFrameWhileLettersScale)->Unit(benchmark::kMillisecond)->Arg(0);
// After 1000 frames at new scales: less than a minute of the menu's jumping letters, which
// scale six letters each frame they jump. Run once, as the lead-in takes a while.
BENCHMARK(BM_DrawFrameWhileLettersScale)->Unit(benchmark::kMillisecond)->Arg(1000)->Iterations(100)->Repetitions(1);

// The first frame of a screen: every picture is read and rasterized anew.
void BM_DrawFirstFrame(benchmark::State& state) {
  FrameScene scene;
  for (auto _ : state) {
    SceneRenderer renderer;
    PictureCache pictures;
    scene.Draw(renderer, pictures);
  }
  scene.Report(state);
}
BENCHMARK(BM_DrawFirstFrame)->Unit(benchmark::kMillisecond);

// A frame of the game's own board screen, as `glimbo --screenshot --screen game` shows it: a
// level with three guesses marked and a fourth being typed. A page of 420 x 860 CSS pixels at
// a device pixel ratio of 2 draws the same pixels in the browser.
void BM_DrawBoardScreen(benchmark::State& state) {
  testing::TempFolder data;
  GameHost::Options options;
  options.dataDir = data.Path();
  options.contentDir = GLIMBO_CONTENT_DIR;
  options.SetForScreenshot();
  GameHost host(options);
  if (!ScreenshotScreens::Show(host.GetEngine(), "game", 2)) {
    state.SkipWithError("the board screen cannot be shown");
    return;
  }
  FrameImage image(host.GetEngine());
  image.Draw(host.Renderer());
  for (auto _ : state) image.Draw(host.Renderer());
  image.Report(state);
}
BENCHMARK(BM_DrawBoardScreen)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: input, the components' steps and layout; the drawing
// step only counts how often it was asked for (0 when the screen really is still).
// The window's idle loop runs such a frame several times a second.
void BM_StepFrameWithoutChange(benchmark::State& state) {
  FrameScene scene;
  int draws = 0;
  scene.engine().SetDrawStep([&](const std::optional<Rect>&) { ++draws; });
  scene.engine().Step(kFrameSeconds);
  draws = 0;
  for (auto _ : state) scene.engine().Step(kFrameSeconds);
  state.counters["drawsPerFrame"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
  scene.Report(state);
}
BENCHMARK(BM_StepFrameWithoutChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimbo

int main(int argc, char** argv) {
  glimbo::Resources::SetRoot(GLIMBO_CONTENT_DIR);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
