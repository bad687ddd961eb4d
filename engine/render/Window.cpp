#include "engine/render/Window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/render/PixelBox.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WindowIcon.h"
#include "engine/render/cairo/CairoPainter.h"

namespace glimbo {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest frame the game clock is moved by beyond the sleep the loop chose: a stall (the
// window dragged, the machine busy) is not played out as one long jump of game time.
constexpr double kLongestStallSeconds = 0.25;

// Ctrl+V, and Shift+Insert as X and other desktops have it.
bool IsPasteKey(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

// SDL hands out a copy that the caller frees.
std::string TakeSdlText(char* text) {
  std::string taken = text != nullptr ? text : "";
  SDL_free(text);
  return taken;
}

// Covers just the keys handled as commands. Typed characters arrive separately as text input
// events, so the rest map to Other, which HandleEvent drops.
Key ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_TAB:
      return Key::Tab;
    default:
      return Key::Other;
  }
}
}  // namespace

Window::Window(const std::string& title, Vec2 size) : canvasWidth_(size.x) {
  // Has to be set before the video subsystem starts, since SDL reads it then.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing; a window there would only
  // spin. The screenshot option is the way to draw without a display.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display (use --screenshot to draw without one)");
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                             static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 240, 400);
  // Every frame is drawn by Cairo at the window's own pixel size, so showing it is a plain copy:
  // the software renderer does that without the cost of a GL context (which, on machines
  // without a GPU, is itself emulated on the processor).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // Falls back to whichever renderer SDL can offer. Present then has to redraw the whole window,
  // as a renderer other than the software one is not assumed to keep its pixels.
  if (sdlRenderer_ == nullptr) sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (sdlRenderer_ == nullptr) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info{};
  keepsShownPixels_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && std::string_view(info.name) == "software";
  SDL_StartTextInput();
}

void Window::SetIcon(const std::filesystem::path& png) {
  if (SDL_Surface* icon = LoadWindowIcon(png)) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
}

Window::~Window() {
  SDL_StopTextInput();
  if (frame_ != nullptr) cairo_surface_destroy(frame_);
  // Destroying a renderer also frees its textures, so the texture has to go before it, and the
  // window last.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateCanvas(Engine& engine) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  fit_ = CanvasFit::For({static_cast<float>(w), static_cast<float>(h)}, canvasWidth_);
  engine.SetCanvasSize(fit_.canvas);
}

Vec2 Window::ToCanvas(int x, int y) const { return fit_.ToCanvas({static_cast<float>(x), static_cast<float>(y)}); }

void Window::HandleEvent(const SDL_Event& event, Engine& engine) {
  Input& input = engine.GetInput();
  switch (event.type) {
    case SDL_QUIT:
      engine.Quit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        UpdateCanvas(engine);
        Redraw::Request();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        input.QueuePointerDown(ToCanvas(event.button.x, event.button.y));
      } else if (event.button.button == SDL_BUTTON_MIDDLE && SDL_HasPrimarySelectionText()) {
        // X's primary selection: the middle button pastes what is selected anywhere.
        input.QueuePointerPaste(ToCanvas(event.button.x, event.button.y), TakeSdlText(SDL_GetPrimarySelectionText()));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_) input.QueuePointerMove(ToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = false;
        input.QueuePointerUp(ToCanvas(event.button.x, event.button.y));
      }
      break;
    case SDL_KEYDOWN:
      if (IsPasteKey(event.key.keysym)) {
        if (SDL_HasClipboardText()) input.QueuePaste(TakeSdlText(SDL_GetClipboardText()));
      } else if (const Key key = ToKey(event.key.keysym.sym); key != Key::Other) {
        input.QueueKey(key);
      }
      break;
    case SDL_TEXTINPUT:
      input.QueueText(event.text.text);
      break;
    default:
      break;
  }
}

SDL_Rect Window::DamagedPixels(const std::optional<Rect>& area, double scale) const {
  if (!area) return {0, 0, textureWidth_, textureHeight_};
  const PixelBox box = PixelBox::Covering(*area, scale);
  const int left = std::max(0, box.left), top = std::max(0, box.top);
  const int right = std::min(textureWidth_, box.right), bottom = std::min(textureHeight_, box.bottom);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void Window::Present(Engine& engine, SceneRenderer& renderer, const std::optional<Rect>& asked) {
  int pw = 0, ph = 0, w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &w, &h);
  const double density = w > 0 ? static_cast<double>(pw) / w : 1.0;
  const int texW = std::max(1, static_cast<int>(std::lround(fit_.viewport.width * density)));
  const int texH = std::max(1, static_cast<int>(std::lround(fit_.viewport.height * density)));
  std::optional<Rect> area = asked;
  if (texture_ == nullptr || texW != textureWidth_ || texH != textureHeight_) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (frame_ != nullptr) cairo_surface_destroy(frame_);
    texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, texW, texH);
    frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texW, texH);
    textureWidth_ = texW;
    textureHeight_ = texH;
    area.reset();  // a new frame has nothing to keep
  }
  if (texture_ == nullptr || cairo_surface_status(frame_) != CAIRO_STATUS_SUCCESS) return;
  const double scale = texW / engine.CanvasSize().x;
  const SDL_Rect damaged = DamagedPixels(area, scale);
  if (damaged.w == 0 || damaged.h == 0) return;

  cairo_t* cr = cairo_create(frame_);
  cairo_rectangle(cr, damaged.x, damaged.y, damaged.w, damaged.h);
  cairo_clip(cr);
  {
    CairoPainter painter(cr, scale);
    renderer.Draw(painter, engine);
  }
  cairo_destroy(cr);
  cairo_surface_flush(frame_);
  const int stride = cairo_image_surface_get_stride(frame_);
  const unsigned char* pixels = cairo_image_surface_get_data(frame_) + damaged.y * stride + damaged.x * 4;
  SDL_UpdateTexture(texture_, &damaged, pixels, stride);

  const SDL_Rect canvas{static_cast<int>(std::lround(fit_.viewport.x * density)),
                        static_cast<int>(std::lround(fit_.viewport.y * density)), texW, texH};
  if (area && keepsShownPixels_) {
    // The rest of the window still shows the previous frame: copy the redrawn part alone.
    const SDL_Rect target{canvas.x + damaged.x, canvas.y + damaged.y, damaged.w, damaged.h};
    SDL_RenderCopy(sdlRenderer_, texture_, &damaged, &target);
  } else {
    const Color clear = renderer.clearColor();
    SDL_SetRenderDrawColor(sdlRenderer_, static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
                           static_cast<Uint8>(clear.b * 255), 255);
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &canvas);
  }
  SDL_RenderPresent(sdlRenderer_);
  if (afterFirstFrame_) std::exchange(afterFirstFrame_, nullptr)();
}

void Window::Run(Engine& engine, SceneRenderer& renderer, std::function<void()> afterFirstFrame) {
  afterFirstFrame_ = std::move(afterFirstFrame);
  UpdateCanvas(engine);
  engine.SetDrawStep([&](const std::optional<Rect>& area) { Present(engine, renderer, area); });
  Clock& clock = engine.GetClock();
  double last = clock.MonotonicSeconds();
  double slept = 0;  // how long the loop slept before this frame: game time moves on by all of it
  while (!engine.QuitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, engine);
    const double now = clock.MonotonicSeconds();
    engine.Step(std::min(now - last, slept + kLongestStallSeconds));
    last = now;

    // The rest of a frame while something moves; otherwise asleep until the earliest wake the
    // game asked for (a routine's wait, a poll, a count-down), and with none until the next
    // input.
    const double sleepFrom = clock.MonotonicSeconds();
    std::optional<double> wait = last + kFrameSeconds - sleepFrom;
    if (!engine.NeedsContinuousFrames()) {
      const std::optional<double> next = engine.NextTimedWake();
      wait = next ? std::optional(std::max(*wait, *next - Time::time() - (sleepFrom - last))) : std::nullopt;
    }
    if (!wait) {
      if (SDL_WaitEvent(&event)) HandleEvent(event, engine);
    } else if (*wait > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(*wait * 1000)))) {
      HandleEvent(event, engine);
    }
    slept = clock.MonotonicSeconds() - sleepFrom;
  }
  engine.SetDrawStep(nullptr);
}

}  // namespace glimbo
