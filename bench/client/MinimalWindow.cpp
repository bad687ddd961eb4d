// The floor under the game's window: a plain SDL window of the game's size whose one frame
// Cairo fills with the game's background colour and SDL's software renderer shows, as the
// game's window does; then it waits for events, drawing nothing more, until it is closed.
// The reference for the window's start, its idle processor time and its peak memory.
//   bench_minimal_window
#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  const int width = 420, height = 860;
  SDL_Window* window = SDL_CreateWindow("Minimal window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(frame);
  cairo_set_source_rgb(cr, 0xF7 / 255.0, 0xF5 / 255.0, 0xF0 / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(frame);
  SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(frame), cairo_image_surface_get_stride(frame));
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);

  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  cairo_surface_destroy(frame);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
