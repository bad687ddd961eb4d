#pragma once
// The game's window: a phone-shaped portrait window that can be resized. The canvas sits in it
// as CanvasFit places it (a phone's proportions, letterboxed beyond them with the clear
// colour); it is drawn at the window's pixel density, so HiDPI screens stay crisp.
#include <SDL.h>
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/CanvasFit.h"
#include "engine/core/Math.h"

namespace glimbo {

class Engine;
class SceneRenderer;

class Window {
 public:
  // Opens the window; throws std::runtime_error when there is no display to open it on.
  Window(const std::string& title, Vec2 size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows a PNG picture as the window's icon; one that cannot be read leaves it without.
  void SetIcon(const std::filesystem::path& png);

  // Runs frames until the engine is asked to quit or the window is closed. While nothing
  // moves the loop sleeps until the next input or the earliest wake the game asked for
  // (Engine::NextTimedWake); between them it draws and wakes for nothing.
  // `afterFirstFrame` runs once, when the first frame is on the screen: work that a player
  // need not wait for before seeing the game (opening the audio device) starts there.
  void Run(Engine& engine, SceneRenderer& renderer, std::function<void()> afterFirstFrame = {});

 private:
  void HandleEvent(const SDL_Event& event, Engine& engine);
  void UpdateCanvas(Engine& engine);
  void Present(Engine& engine, SceneRenderer& renderer, const std::optional<Rect>& area);
  // The pixels of the frame to draw: all of them, or the part of the canvas asked for.
  SDL_Rect DamagedPixels(const std::optional<Rect>& area, double scale) const;
  Vec2 ToCanvas(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // The last frame drawn, kept so that a frame asked for a part of the canvas redraws only it.
  cairo_surface_t* frame_ = nullptr;
  // The software renderer draws on the window's own surface, which keeps what was shown: a
  // part of the frame can be shown alone there.
  bool keepsShownPixels_ = false;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  // The canvas's layout width, and where it sits in the window, in window points.
  float canvasWidth_ = 420;
  CanvasFit fit_{};
  bool mouseDown_ = false;
  std::function<void()> afterFirstFrame_;
};

}  // namespace glimbo
