/*
 * Builds a small scene in an engine on a fake clock and checks it from two sides: the pixels of a
 * frame written as PNG, and the label text after a click by path. The fixture's constructor makes
 * the whole screen and starts the engine, so a test only has to step it.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

// A small screen of its own: a background, a title and a button whose taps a label counts.
class SmallScreenTest : public ::testing::Test {
 protected:
  SmallScreenTest() : engine(std::make_unique<FakeClock>()) {
    SceneObject& screen = engine.Root().AddChild("Screen");
    screen.Rect().StretchToParent();
    screen.AddComponent<Image>().SetColor(*Color::FromHex("#F7F5F0"));
    SceneObject& title = screen.AddChild("Title");
    title.Rect().Place({0.5f, 0}, {0, 120}, {388, 48});
    title.AddComponent<Text>().SetText("GLIMBO");
    SceneObject& button = screen.AddChild("PlayButton");
    button.Rect().Place({0.5f, 0}, {0, 300}, {240, 56});
    auto& face = button.AddComponent<Image>();
    face.SetColor(*Color::FromHex("#3D7BF7"));
    face.SetCornerRadius(12);
    status = &screen.AddChild("Status").AddComponent<Text>();
    // The listener writes through status, which therefore has to be set before a tap can arrive.
    // The count goes up before it is printed, so the first tap reads "Tapped 1".
    button.AddComponent<Button>().AddListener([this] { status->SetText("Tapped " + std::to_string(++taps)); });
    engine.Start();
  }
  Engine engine;
  Text* status = nullptr;
  int taps = 0;
};

TEST_F(SmallScreenTest, AHeadlessFrameIsWrittenAtTheCanvasSizeWithTheButtonDrawn) {
  testing::TempFolder folder;
  const auto file = folder.Path() / "frame.png";
  SceneRenderer renderer;
  engine.Step(0.016);
  ASSERT_TRUE(renderer.WritePng(engine, file, 2));

  // Cairo reports a failed load in the surface's status, not with a null pointer, so the status is
  // checked before size or pixels are read.
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // Scale 2 over a canvas of 420 x 860 layout units gives 840 x 1720 pixels.
  EXPECT_EQ(cairo_image_surface_get_width(png), 840);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1720);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  const auto pixel = [&](int x, int y) {
    // The stride counts bytes and a pixel takes four. The mask drops the top byte, which holds
    // alpha or nothing, and leaves 0xRRGGBB.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
  };
  // The button's blue at its left edge (x 100, y 310 in layout units), the background beside it.
  EXPECT_EQ(pixel(220, 620), 0x3D7BF7u);
  EXPECT_EQ(pixel(100, 620), 0xF7F5F0u);
  cairo_surface_destroy(png);
  std::filesystem::remove(file);
}

TEST_F(SmallScreenTest, ClickingTheButtonByPathCountsTheTap) {
  ASSERT_TRUE(engine.Click("Screen/PlayButton"));
  engine.Step(0.016);
  EXPECT_EQ(status->text(), "Tapped 1");
}

}  // namespace
}  // namespace glimbo
