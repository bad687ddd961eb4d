#pragma once
// The game's frame loop in a page, and the page's input and canvas. Frames run on the
// browser's requestAnimationFrame while something moves (animations, routines waiting on
// frames); otherwise the loop sleeps: it looks at the game's per-frame steps a few times a
// second and at a routine's timed wake (setTimeout), and any input, finished HTTP exchange,
// copy, permission answer or picture load wakes it at once (Module.glimboWake). A hidden
// page's frames run on a timer, which the browser slows down, so a match keeps polling. A
// frame is drawn only when something changed, as on the desktop.
//
// The canvas fills its parent element; its drawing buffer is that size times the device
// pixel ratio, and the game's canvas keeps a phone's proportions inside it (CanvasFit):
// portrait on a phone, letterboxed on a wide screen. Resizes and rotations redraw it.
// Pointer and touch events on the canvas are the game's pointer (the primary pointer only);
// keys on the page are its keys and letters: Enter, Backspace, Escape (the back key), the
// arrows and Tab, and each typed letter as text, Turkish, German and Spanish letters as the
// player's keyboard gives them.
#include <functional>
#include <optional>

#include "engine/core/CanvasFit.h"
#include "engine/core/Color.h"

namespace glimbo {

class Engine;

class PageLoop {
 public:
  // What the drawing gets: the part of the canvas to redraw (none for all of it), the
  // canvas's place in the drawing buffer's pixels, and pixels per layout unit.
  using Draw = std::function<void(const std::optional<Rect>& area, const Rect& viewportPixels, double scale)>;

  explicit PageLoop(Engine& engine);
  ~PageLoop();
  PageLoop(const PageLoop&) = delete;
  PageLoop& operator=(const PageLoop&) = delete;

  // Takes the page's canvas and events and runs the first frame; the page's onFirstFrame()
  // is called once that frame is drawn.
  void Start(Draw draw);

  // What the page hands over (PageLoop.js).
  double Frame(double nowSeconds);
  void Resize(float cssWidth, float cssHeight, float pixelRatio);
  void Pointer(int kind, float cssX, float cssY);
  void KeyPressed(int key);
  void Typed(const char* utf8);

  static PageLoop* Running() { return running_; }
  // Where the game's canvas sits in the page's canvas, in CSS pixels.
  const CanvasFit& Fit() const { return fit_; }
  // Draws the whole canvas now, as a frame in which everything changed (benchmarks time it).
  void DrawWhole() { DrawArea(std::nullopt); }

 private:
  void DrawArea(const std::optional<Rect>& area);

  Engine& engine_;
  Draw draw_;
  CanvasFit fit_{};
  float pixelRatio_ = 1;
  double lastFrame_ = -1;
  bool pointerDown_ = false;
  static inline PageLoop* running_ = nullptr;
};

// Fills the page's whole canvas with a colour (the letterbox around the game's canvas).
void ClearPageCanvas(Color color);

}  // namespace glimbo
