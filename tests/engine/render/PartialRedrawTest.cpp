// A frame that redraws only the part of the canvas that changed (a RedrawRegion's) leaves the
// window showing exactly what a whole redraw would: nothing that reaches into the part is
// skipped, whatever its transform.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/RedrawRegion.h"
#include "engine/render/PixelBox.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cairo/CairoPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr double kScale = 2;

class PartialRedrawTest : public ::testing::Test {
 protected:
  PartialRedrawTest() : engine(std::make_unique<FakeClock>(), {420, 860}) {
    SceneObject& screen = engine.Root().AddChild("Screen");
    screen.Rect().StretchToParent();
    screen.AddComponent<Image>().SetColor(*Color::FromHex("#F7F5F0"));
    // A title of lettered tiles that jump inside their region, turned and scaled a little.
    SceneObject& title = screen.AddChild("Title");
    title.Rect().Place({0.5f, 0}, {0, 120}, {240, 60});
    title.Rect().SetLocalScale({1.2f, 1.2f, 1});
    title.AddComponent<RedrawRegion>().margin = 12;
    for (int i = 0; i < 4; ++i) {
      SceneObject& tile = title.AddChild("Tile");
      tile.Rect().Place({0, 0.5f}, {30.0f + 60 * i, 0}, {52, 52});
      auto& face = tile.AddComponent<Image>();
      face.SetColor(*Color::FromHex("#3D7BF7"));
      face.SetCornerRadius(8);
      tile.AddComponent<Text>().SetText(std::string(1, static_cast<char>('G' + i)));
      tiles.push_back(&tile.Rect());
    }
    screen.AddChild("Caption").Rect().Place({0.5f, 0}, {0, 300}, {300, 40});
    screen.Child(1).AddComponent<Text>().SetText("Beside the title");
    engine.SetDrawStep([this](const std::optional<Rect>& area) { asked = area; });
    engine.Start();
    engine.Step(0.016);
  }

  // A frame of the whole canvas, or of the pixels of an area of it, over what `into` shows.
  void Draw(cairo_surface_t* into, const std::optional<Rect>& area) {
    cairo_t* cr = cairo_create(into);
    if (area) {
      const PixelBox box = PixelBox::Covering(*area, kScale);
      cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
      cairo_clip(cr);
    }
    {
      CairoPainter painter(cr, kScale);
      renderer.Draw(painter, engine);
    }
    cairo_destroy(cr);
    cairo_surface_flush(into);
  }

  static cairo_surface_t* NewFrame() { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 840, 1720); }

  Engine engine;
  SceneRenderer renderer;
  std::vector<RectTransform*> tiles;
  std::optional<Rect> asked;
};

TEST_F(PartialRedrawTest, RedrawingTheChangedPartShowsWhatAWholeRedrawWould) {
  cairo_surface_t* shown = NewFrame();
  Draw(shown, std::nullopt);

  tiles[1]->SetAnimationOffset({0, -9});
  tiles[2]->SetLocalScale({1.12f, 1.12f, 1});
  asked.reset();
  engine.Step(0.016);
  ASSERT_TRUE(asked.has_value()) << "the change stays inside the title's region";

  Draw(shown, asked);
  cairo_surface_t* whole = NewFrame();
  Draw(whole, std::nullopt);
  const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(whole)) * 1720;
  EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(shown), cairo_image_surface_get_data(whole), bytes), 0);
  cairo_surface_destroy(whole);
  cairo_surface_destroy(shown);
}

}  // namespace
}  // namespace glimbo
