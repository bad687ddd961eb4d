#include "client/web/PageLoop.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"

extern "C" {
// client/web/PageLoop.js
void glimbo_page_start();
void glimbo_page_clear(float red, float green, float blue);
}

namespace glimbo {
namespace {

// The same pacing as the desktop window's: a long gap (a hidden tab) is not played as one
// huge frame, and an idle game still looks at its per-frame steps (countdowns) a few times
// a second.
constexpr double kLongestFrame = 0.25;
constexpr double kIdleWakeSeconds = 0.1;
// What Frame() tells the page to do next: another animation frame at once.
constexpr double kNextAnimationFrame = 0;

// The page's event codes (PageLoop.js).
constexpr int kPointerDown = 0;
constexpr int kPointerMove = 1;
constexpr int kPointerUp = 2;

Key KeyOf(int code) {
  switch (code) {
    case 0:
      return Key::Enter;
    case 1:
      return Key::Backspace;
    case 2:
      return Key::Escape;
    case 3:
      return Key::Left;
    case 4:
      return Key::Right;
    case 5:
      return Key::Tab;
    default:
      return Key::Other;
  }
}

}  // namespace

PageLoop::PageLoop(Engine& engine) : engine_(engine) {}

PageLoop::~PageLoop() {
  if (running_ == this) running_ = nullptr;
  engine_.SetDrawStep(nullptr);
}

void PageLoop::Start(Draw draw) {
  draw_ = std::move(draw);
  running_ = this;
  engine_.SetDrawStep([this](const std::optional<Rect>& area) { DrawArea(area); });
  glimbo_page_start();
}

void PageLoop::DrawArea(const std::optional<Rect>& area) {
  const Rect pixels{fit_.viewport.x * pixelRatio_, fit_.viewport.y * pixelRatio_, fit_.viewport.width * pixelRatio_,
                    fit_.viewport.height * pixelRatio_};
  if (draw_ && fit_.canvas.x > 0) draw_(area, pixels, pixels.width / fit_.canvas.x);
}

double PageLoop::Frame(double nowSeconds) {
  const double elapsed = lastFrame_ < 0 ? 0 : std::min(nowSeconds - lastFrame_, kLongestFrame);
  lastFrame_ = nowSeconds;
  engine_.Step(elapsed);
  if (engine_.NeedsContinuousFrames()) return kNextAnimationFrame;
  double wait = kIdleWakeSeconds;
  if (const auto next = engine_.NextTimedWake()) wait = std::min(wait, std::max(0.0, *next - Time::time()));
  return std::max(wait, 1.0 / 60.0);
}

void PageLoop::Resize(float cssWidth, float cssHeight, float pixelRatio) {
  pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
  fit_ = CanvasFit::For({cssWidth, cssHeight}, Engine::kDefaultCanvas.x);
  engine_.SetCanvasSize(fit_.canvas);
  Redraw::Request();
}

void PageLoop::Pointer(int kind, float cssX, float cssY) {
  const Vec2 point = fit_.ToCanvas({cssX, cssY});
  Input& input = engine_.GetInput();
  if (kind == kPointerDown) {
    pointerDown_ = true;
    input.QueuePointerDown(point);
  } else if (kind == kPointerMove && pointerDown_) {
    input.QueuePointerMove(point);
  } else if (kind == kPointerUp && pointerDown_) {
    pointerDown_ = false;
    input.QueuePointerUp(point);
  }
}

void PageLoop::KeyPressed(int key) {
  if (const Key pressed = KeyOf(key); pressed != Key::Other) engine_.GetInput().QueueKey(pressed);
}

void PageLoop::Typed(const char* utf8) { engine_.GetInput().QueueText(utf8); }

void ClearPageCanvas(Color color) { glimbo_page_clear(color.r, color.g, color.b); }

}  // namespace glimbo

using glimbo::PageLoop;

extern "C" {
EMSCRIPTEN_KEEPALIVE double glimbo_page_frame(double nowSeconds) {
  return PageLoop::Running() ? PageLoop::Running()->Frame(nowSeconds) : -1;
}
EMSCRIPTEN_KEEPALIVE void glimbo_page_resize(float width, float height, float ratio) {
  if (PageLoop::Running()) PageLoop::Running()->Resize(width, height, ratio);
}
EMSCRIPTEN_KEEPALIVE void glimbo_page_pointer(int kind, float x, float y) {
  if (PageLoop::Running()) PageLoop::Running()->Pointer(kind, x, y);
}
EMSCRIPTEN_KEEPALIVE void glimbo_page_key(int key) {
  if (PageLoop::Running()) PageLoop::Running()->KeyPressed(key);
}
EMSCRIPTEN_KEEPALIVE void glimbo_page_text(const char* utf8) {
  if (PageLoop::Running()) PageLoop::Running()->Typed(utf8);
}
}
