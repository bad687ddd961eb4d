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

// The same pacing as the desktop window's: while something moves, a long gap between two
// frames (a stall, a hidden tab's slowed timer) is not played as one huge frame.
constexpr double kLongestFrame = 0.25;
// What Frame() tells the page to do next: another animation frame at once, or nothing until
// it is woken.
constexpr double kNextAnimationFrame = 0;
constexpr double kSleepUntilWoken = -1;
// A wake that is due already comes with the next frame's time, not at once.
constexpr double kShortestSleep = 1.0 / 60.0;
// A browser runs a timer of more than 2^31 - 1 ms (about 24.8 days) at once: a wake further
// off (a reminder weeks ahead) is slept towards a day at a time.
constexpr double kLongestSleep = 24 * 60 * 60;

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

PageLoop::PageLoop(Engine& engine, Pace pace) : engine_(engine), pace_(pace), textField_(engine) {
  engine_.SetDrawStep([this](const std::optional<Rect>& area) {
    ++framesDrawn_;
    DrawArea(area);
  });
}

PageLoop::~PageLoop() {
  if (running_ == this) running_ = nullptr;
  engine_.SetDrawStep(nullptr);
}

void PageLoop::Start(Draw draw) {
  draw_ = std::move(draw);
  running_ = this;
  glimbo_page_start();
}

void PageLoop::DrawArea(const std::optional<Rect>& area) {
  const Rect pixels{fit_.viewport.x * pixelRatio_, fit_.viewport.y * pixelRatio_, fit_.viewport.width * pixelRatio_,
                    fit_.viewport.height * pixelRatio_};
  if (draw_ && fit_.canvas.x > 0) draw_(area, pixels, pixels.width / fit_.canvas.x);
}

double PageLoop::Frame(double nowSeconds) {
  ++framesRun_;
  if (pace_ == Pace::StandingStill) {
    engine_.Step(0);
    return kSleepUntilWoken;
  }
  // After a sleep the game moves on by all of it: what it slept until (a count-down's next
  // second, a poll) is due now.
  const double gap = lastFrame_ < 0 ? 0 : nowSeconds - lastFrame_;
  const double elapsed = sleeping_ ? gap : std::min(gap, kLongestFrame);
  lastFrame_ = nowSeconds;
  engine_.Step(elapsed);
  textField_.Follow(fit_);
  sleeping_ = !engine_.NeedsContinuousFrames();
  if (!sleeping_) return kNextAnimationFrame;
  // Asleep until the earliest wake the game asked for, and with none until the page wakes it
  // (input, an answer, a picture).
  const std::optional<double> next = engine_.NextTimedWake();
  if (!next) return kSleepUntilWoken;
  return std::clamp(*next - Time::time(), kShortestSleep, kLongestSleep);
}

void PageLoop::Resize(float cssWidth, float cssHeight, float pixelRatio) {
  pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
  fit_ = CanvasFit::For({cssWidth, cssHeight}, Engine::kDefaultCanvas.x);
  engine_.SetCanvasSize(fit_.canvas);
  Redraw::Request();
}

void PageLoop::Pointer(int kind, float cssX, float cssY) {
  if (pace_ == Pace::StandingStill) return;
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
  if (pace_ == Pace::StandingStill) return;
  if (const Key pressed = KeyOf(key); pressed != Key::Other) engine_.GetInput().QueueKey(pressed);
}

void PageLoop::Typed(const char* utf8) {
  if (pace_ != Pace::StandingStill) engine_.GetInput().QueueText(utf8);
}

void PageLoop::Pasted(const char* utf8) {
  if (pace_ != Pace::StandingStill) engine_.GetInput().QueuePaste(utf8);
}

bool PageLoop::IsFieldAt(float cssX, float cssY) {
  return pace_ != Pace::StandingStill && textField_.IsFieldAt(fit_.ToCanvas({cssX, cssY}));
}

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
EMSCRIPTEN_KEEPALIVE void glimbo_page_paste(const char* utf8) {
  if (PageLoop::Running()) PageLoop::Running()->Pasted(utf8);
}
EMSCRIPTEN_KEEPALIVE int glimbo_page_field_at(float x, float y) {
  return PageLoop::Running() && PageLoop::Running()->IsFieldAt(x, y) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void glimbo_page_field_edited(const char* utf8) {
  if (PageLoop::Running()) PageLoop::Running()->TextField().Edited(utf8);
}
EMSCRIPTEN_KEEPALIVE double glimbo_page_frames_run() {
  return PageLoop::Running() ? PageLoop::Running()->FramesRun() : 0;
}
EMSCRIPTEN_KEEPALIVE double glimbo_page_frames_drawn() {
  return PageLoop::Running() ? PageLoop::Running()->FramesDrawn() : 0;
}
}
