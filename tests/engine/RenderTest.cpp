/*
 * Builds the welcome screen on a fake clock and checks one frame's pixels in a PNG and the status
 * text after a click. The fixture builds and starts a new engine for each test, which then steps
 * one frame itself before reading the result.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "client/scene/WelcomeScreen.h"
#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

class WelcomeScreenTest : public ::testing::Test {
 protected:
  WelcomeScreenTest() : engine(std::make_unique<FakeClock>()) {
    WelcomeScreen::Build(engine.Root());
    engine.Start();
  }
  Engine engine;
};

TEST_F(WelcomeScreenTest, AHeadlessFrameIsWrittenAtTheCanvasSizeWithTheButtonDrawn) {
  const auto file = std::filesystem::temp_directory_path() / "glimbo-welcome-test.png";
  SceneRenderer renderer;
  engine.Step(0.016);
  ASSERT_TRUE(renderer.WritePng(engine, file, 2));

  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // The scale of 2 given to WritePng turns 420 by 860 layout units into 840 by 1720 pixels.
  EXPECT_EQ(cairo_image_surface_get_width(png), 840);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1720);
  // The play button's accent blue at its left edge (x 100, y 310 in layout units).
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  // At scale 2, row 620 is y 310 and column 220 is x 110, ten units in from the edge; each pixel
  // takes 4 bytes.
  const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + 620 * stride + 220 * 4);
  // The mask drops the top byte, which holds no colour.
  EXPECT_EQ(pixel & 0xFFFFFF, 0x3D7BF7u);
  cairo_surface_destroy(png);
  std::filesystem::remove(file);
}

TEST_F(WelcomeScreenTest, ClickingThePlayButtonByPathCountsTheTap) {
  ASSERT_TRUE(engine.Click("Welcome/PlayButton"));
  engine.Step(0.016);
  EXPECT_EQ(engine.Root().Find("Welcome/Status")->GetComponent<Text>()->text(), "Tapped 1 time");
}

}  // namespace
}  // namespace glimbo
