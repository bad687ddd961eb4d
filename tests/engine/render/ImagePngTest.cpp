// A screenshot's PNG holds the pixels Cairo's own writer would write, opaque or not, and a
// file that cannot be written is reported as such.
#include "engine/render/cairo/ImagePng.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

// A small image with a gradient of colours, the alpha of every pixel given by `alpha`.
cairo_surface_t* Pattern(std::uint32_t (*alpha)(int x, int y)) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 37, 23);
  auto* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < 23; ++y) {
    // Rows are `stride` bytes apart, so the step is taken on the byte pointer before the cast.
    // Each pixel is then one 32-bit word with alpha in its top byte, whatever the machine's byte
    // order.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < 37; ++x) {
      const std::uint32_t a = alpha(x, y);
      // ARGB32 holds colours already multiplied by alpha, so no channel may exceed it. Adding 127
      // rounds to the nearest: 70 at alpha 130 gives 9227 / 255 = 36, while alpha 255 leaves 70 as
      // it is.
      const auto premultiplied = [&](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] =
          a << 24 | premultiplied(x * 7 % 256) << 16 | premultiplied(y * 11 % 256) << 8 | premultiplied((x * y) % 256);
    }
  }
  // Cairo has to be told that the pixels were changed behind its back before it uses the surface
  // again. The caller owns the returned image and destroys it.
  cairo_surface_mark_dirty(image);
  return image;
}

// Copies row by row, so padding at the end of a stride never enters the comparison. A file that
// cannot be read gives an empty vector; Cairo then returns an error surface rather than null,
// which may still be destroyed.
std::vector<std::uint32_t> PixelsOf(const std::filesystem::path& png) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
  std::vector<std::uint32_t> pixels;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    const auto* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(image));
      pixels.insert(pixels.end(), row, row + cairo_image_surface_get_width(image));
    }
  }
  cairo_surface_destroy(image);
  return pixels;
}

TEST(ImagePng, ReadsBackAsCairosOwnWriterWritesIt) {
  struct Case {
    const char* name;
    std::uint32_t (*alpha)(int x, int y);
  };
  // The translucent alphas take in both ends of the range: 0 at (0, 0) and 255 at (15, 12), where
  // 195 + 60 = 255.
  const Case cases[] = {
      {"opaque", [](int, int) { return 255u; }},
      {"translucent", [](int x, int y) { return static_cast<std::uint32_t>((x * 13 + y * 5) % 256); }},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    cairo_surface_t* image = Pattern(c.alpha);
    const auto ours = folder.Path() / "ours.png", cairos = folder.Path() / "cairos.png";
    EXPECT_EQ(WriteImagePng(image, ours), std::nullopt) << c.name;
    ASSERT_EQ(cairo_surface_write_to_png(image, cairos.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(image);
    const auto pixels = PixelsOf(ours);
    // Two unreadable files would both give empty vectors and compare equal, so the count of 851
    // pixels is checked first.
    EXPECT_EQ(pixels.size(), 37u * 23u) << c.name;
    EXPECT_EQ(pixels, PixelsOf(cairos)) << c.name;
  }
}

TEST(ImagePng, AFileThatCannotBeWrittenIsAFailure) {
  testing::TempFolder folder;
  cairo_surface_t* image = Pattern([](int, int) { return 255u; });
  EXPECT_NE(WriteImagePng(image, folder.Path() / "no-such-folder" / "frame.png"), std::nullopt);
  // Unlike the missing folder above, this path can be opened, so the failure shows up only once
  // data is written out.
  EXPECT_NE(WriteImagePng(image, "/dev/full"), std::nullopt);  // every write fails: the disk is full
  cairo_surface_destroy(image);
}

}  // namespace
}  // namespace glimbo
