// The floor under a screenshot's start: a process that makes a Cairo image of a screenshot's
// size, fills it with one colour and writes it as PNG, and nothing else.
//   bench_plain_png FILE.png [WIDTH HEIGHT]
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: bench_plain_png FILE.png [WIDTH HEIGHT]\n");
    return 2;
  }
  const int width = argc == 4 ? std::atoi(argv[2]) : 840;
  const int height = argc == 4 ? std::atoi(argv[3]) : 1720;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.97, 0.96, 0.94);
  cairo_paint(cr);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: %s\n", argv[1], cairo_status_to_string(status));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
