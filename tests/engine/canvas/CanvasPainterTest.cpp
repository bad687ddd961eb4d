// The browser's painter draws what the desktop's draws: the painter scene drawn on a page in
// headless Chromium by the Canvas 2D painter (the browser build's tests/engine/canvas/page)
// against the same scene drawn here by Cairo. Shapes, pictures, clips and opacity match pixel
// for pixel away from their antialiased edges; each text lies where the desktop lays it out,
// in as many lines, with as much ink, also after the browser redrew a part alone; and the
// layout check, measured by the browser, finds the same faults.
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextPainter.h"
#include "engine/render/cairo/CairoPainter.h"
#include "engine/ui/Text.h"
#include "tests/engine/canvas/PainterScene.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace glimbo {
namespace {

constexpr auto kChromiumTimeLimit = std::chrono::seconds(90);
const int kWidth = static_cast<int>(PainterScene::kCanvas.x * PainterScene::kScale);
const int kHeight = static_cast<int>(PainterScene::kCanvas.y * PainterScene::kScale);

// A drawing as 0xRRGGBB per pixel.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }

  static Pixels Of(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        pixels.rgb.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
      }
    }
    return pixels;
  }
};

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

int Difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
  return most;
}

// A pixel away from every edge: its neighbours two pixels around are all of its colour.
bool IsFlat(const Pixels& p, int x, int y) {
  if (x < 2 || y < 2 || x >= p.width - 2 || y >= p.height - 2) return false;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (Difference(p.At(x + dx, y + dy), p.At(x, y)) > 1) return false;
    }
  }
  return true;
}

// The ink of a text in a pixel box: its dark pixels' bounding box, its lines (runs of rows
// with ink) and how much ink there is.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int lines = 0;
  double amount = 0;
};

Ink InkIn(const Pixels& p, int left, int top, int right, int bottom) {
  Ink ink;
  bool inLine = false;
  for (int y = std::max(0, top); y < std::min(p.height, bottom); ++y) {
    bool rowHasInk = false;
    for (int x = std::max(0, left); x < std::min(p.width, right); ++x) {
      const uint32_t c = p.At(x, y);
      const double darkness = 1 - (Channel(c, 16) * 0.3 + Channel(c, 8) * 0.59 + Channel(c, 0) * 0.11) / 255;
      if (darkness < 0.5) continue;
      rowHasInk = true;
      ink.amount += darkness;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
    if (rowHasInk && !inLine) ++ink.lines;
    inLine = rowHasInk;
  }
  return ink;
}

// The page in headless Chromium, its canvas as a screenshot; what its console said.
struct PageRun {
  Pixels pixels;
  std::string console;
};

std::optional<PageRun> OpenInChromium(const std::filesystem::path& page, const std::filesystem::path& folder) {
  const std::filesystem::path shot = folder / "page.png", log = folder / "chromium.log";
  std::vector<std::string> command{"chromium",
                                   "--headless",
                                   "--disable-gpu",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--hide-scrollbars",
                                   "--force-device-scale-factor=1",
                                   "--enable-logging=stderr",
                                   "--user-data-dir=" + (folder / "profile").string(),
                                   "--window-size=" + std::to_string(kWidth) + "," + std::to_string(kHeight),
                                   "--virtual-time-budget=5000",
                                   "--screenshot=" + shot.string(),
                                   "file://" + page.string()};
  // Chromium's sandbox cannot start as root.
  if (geteuid() == 0) command.insert(command.begin() + 1, "--no-sandbox");
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    ADD_FAILURE() << "cannot start chromium (tools/packages.txt installs it)";
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + kChromiumTimeLimit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "Chromium did not finish within " << kChromiumTimeLimit.count() << " s";
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::ifstream in(log);
  std::stringstream console;
  console << in.rdbuf();
  cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    ADD_FAILURE() << "Chromium drew no screenshot; it said:\n" << console.str();
    return std::nullopt;
  }
  PageRun run{Pixels::Of(png), console.str()};
  cairo_surface_destroy(png);
  return run;
}

// The faults the page wrote to the console, by path.
std::set<std::string> FaultsOnThePage(const std::string& console) {
  std::set<std::string> paths;
  const std::string mark = "layout fault: ";
  for (size_t at = console.find(mark); at != std::string::npos; at = console.find(mark, at + 1)) {
    const size_t start = at + mark.size();
    paths.insert(console.substr(start, console.find('"', start) - start));
  }
  return paths;
}

class CanvasPainterTest : public ::testing::Test {
 protected:
  CanvasPainterTest() : engine(std::make_unique<FakeClock>(), PainterScene::kCanvas) {
    Resources::SetRoot(GLIMBO_CONTENT_DIR);
    PainterScene::Build(engine.Root());
    engine.Start();
    PainterScene::Jump(engine.Root());
    engine.Step(1.0 / 60);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    {
      CairoPainter painter(cr, PainterScene::kScale);
      renderer.Draw(painter, engine);
    }
    cairo_destroy(cr);
    desktop = Pixels::Of(surface);
    cairo_surface_destroy(surface);
  }

  // Where each text is drawn on the desktop, in pixels, widened for glyphs that reach out.
  std::vector<std::array<int, 4>> TextBoxes() {
    std::vector<std::array<int, 4>> boxes;
    for (Text* text : engine.Root().GetComponentsInChildren<Text>()) {
      const Rect local = text->Rect().LocalRect();
      const Rect drawn =
          TextPainter::Placed(*text, local, TextPainter::FitInto(*text, {local.width, local.height}).size);
      const Affine world = text->Rect().WorldMatrix();
      const Vec2 a = world.Apply({std::min(drawn.x, local.x), std::min(drawn.y, local.y)});
      const Vec2 b = world.Apply({std::max(drawn.x + drawn.width, local.x + local.width),
                                  std::max(drawn.y + drawn.height, local.y + local.height)});
      const double s = PainterScene::kScale, margin = 6 * s;
      boxes.push_back({static_cast<int>(a.x * s - margin), static_cast<int>(a.y * s - margin),
                       static_cast<int>(b.x * s + margin), static_cast<int>(b.y * s + margin)});
    }
    return boxes;
  }

  Engine engine;
  SceneRenderer renderer;
  Pixels desktop;
};

TEST_F(CanvasPainterTest, TheBrowserDrawsAndMeasuresTheSceneAsTheDesktopDoes) {
  const std::filesystem::path page = GLIMBO_WEB_PAINTER_PAGE;
  if (!std::filesystem::exists(page)) GTEST_SKIP() << "no browser build at " << page << " (tools/setup web)";
  testing::TempFolder folder;
  const std::optional<PageRun> run = OpenInChromium(page, folder.Path());
  ASSERT_TRUE(run.has_value());
  ASSERT_NE(run->console.find("layout checked"), std::string::npos) << run->console;
  EXPECT_NE(run->console.find("redrew a part"), std::string::npos) << "the tiles' jump redrew their region alone";
  const Pixels& web = run->pixels;
  ASSERT_EQ(web.width, kWidth);
  ASSERT_EQ(web.height, kHeight);

  const auto boxes = TextBoxes();
  const auto inText = [&](int x, int y) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const auto& b) { return x >= b[0] && x < b[2] && y >= b[1] && y < b[3]; });
  };
  int flat = 0, different = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (inText(x, y) || !IsFlat(desktop, x, y)) continue;
      ++flat;
      if (Difference(desktop.At(x, y), web.At(x, y)) > 6) ++different;
    }
  }
  EXPECT_EQ(different, 0) << "of " << flat << " pixels away from edges and texts";

  for (const auto& b : boxes) {
    const Ink want = InkIn(desktop, b[0], b[1], b[2], b[3]), got = InkIn(web, b[0], b[1], b[2], b[3]);
    SCOPED_TRACE("the text in pixels " + std::to_string(b[0]) + "," + std::to_string(b[1]) + " .. " +
                 std::to_string(b[2]) + "," + std::to_string(b[3]));
    EXPECT_EQ(got.lines, want.lines);
    // Two layout units; across a line, Pango puts each glyph at a whole layout unit and the
    // browser at fractions, so a long line may differ by a percent or two.
    const double slack = 2 * PainterScene::kScale, across = slack + 0.02 * (want.right - want.left);
    EXPECT_NEAR(got.left, want.left, slack);
    EXPECT_NEAR(got.right, want.right, across);
    EXPECT_NEAR(got.top, want.top, slack);
    EXPECT_NEAR(got.bottom, want.bottom, slack);
    EXPECT_NEAR(got.amount / want.amount, 1, 0.15);
  }

  std::set<std::string> faults;
  for (const LayoutFault& fault : LayoutCheck::Find(engine.Root())) faults.insert(fault.path);
  EXPECT_FALSE(faults.empty()) << "the scene's long label runs out of its box";
  EXPECT_EQ(FaultsOnThePage(run->console), faults);
}

}  // namespace
}  // namespace glimbo
