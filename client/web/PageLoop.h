#pragma once
// The game's frame loop in a page, and the page's input and canvas. Frames run on the
// browser's requestAnimationFrame while something moves (animations, routines waiting on
// frames); otherwise the loop sleeps, as the desktop window does: until the earliest wake the
// game asked for (Engine::NextTimedWake: a routine's wait, a poll, a count-down's next second,
// a service's wish; a setTimeout), and with none until the page wakes it: any input, finished
// HTTP exchange, copy, permission answer or picture load wakes it at once (Module.glimboWake).
// The game's time moves on by the whole sleep. A hidden page's frames run on a timer, which
// the browser slows down, so a match keeps polling. A frame is drawn only when something
// changed, as on the desktop. The page can read how many frames ran and how many of them drew
// (glimboFrames.run, glimboFrames.drawn): while nothing moves, none runs.
//
// The canvas fills its parent element; its drawing buffer is that size times the device
// pixel ratio, and the game's canvas keeps a phone's proportions inside it (CanvasFit):
// portrait on a phone, letterboxed on a wide screen. Resizes and rotations redraw it.
// Pointer and touch events on the canvas are the game's pointer (the primary pointer only);
// keys on the page are its keys and letters: Enter, Backspace, Escape (the back key), the
// arrows and Tab, and each typed letter as text, Turkish, German and Spanish letters as the
// player's keyboard gives them. A phone's keyboard and the browser's paste reach the game's
// text fields through PageTextField.
//
// A page that shows a chosen screen stands still instead: its frames move no time on and take
// no input; it draws only when the page changes size or something arrives (a picture).
#include <functional>
#include <optional>

#include <string>

#include "client/web/PageTextField.h"
#include "engine/core/CanvasFit.h"
#include "engine/core/Color.h"

namespace glimbo {

class Engine;

class PageLoop {
 public:
  // What the drawing gets: the part of the canvas to redraw (none for all of it), the
  // canvas's place in the drawing buffer's pixels, and pixels per layout unit.
  using Draw = std::function<void(const std::optional<Rect>& area, const Rect& viewportPixels, double scale)>;
  enum class Pace { Playing, StandingStill };

  explicit PageLoop(Engine& engine, Pace pace = Pace::Playing);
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
  void Pasted(const char* utf8);
  // A tap at this point of the page would land on a text field.
  bool IsFieldAt(float cssX, float cssY);
  PageTextField& TextField() { return textField_; }

  // Frames run since the loop was made, and those of them that drew.
  long FramesRun() const { return framesRun_; }
  long FramesDrawn() const { return framesDrawn_; }

  static PageLoop* Running() { return running_; }
  // Where the game's canvas sits in the page's canvas, in CSS pixels.
  const CanvasFit& Fit() const { return fit_; }
  // Draws the whole canvas now, as a frame in which everything changed (benchmarks time it).
  void DrawWhole() { DrawArea(std::nullopt); }

 private:
  void DrawArea(const std::optional<Rect>& area);

  Engine& engine_;
  const Pace pace_;
  Draw draw_;
  PageTextField textField_;
  CanvasFit fit_{};
  float pixelRatio_ = 1;
  double lastFrame_ = -1;
  // The last frame let the page sleep.
  bool sleeping_ = false;
  long framesRun_ = 0;
  long framesDrawn_ = 0;
  bool pointerDown_ = false;
  static inline PageLoop* running_ = nullptr;
};

// Fills the page's whole canvas with a colour (the letterbox around the game's canvas).
void ClearPageCanvas(Color color);

}  // namespace glimbo
