#pragma once
// The frame loop and the one scene. A frame (Step) runs, in order:
//   frame jobs (HTTP pumps and other services) -> pointer and key input (the back key to the
//   top-most shown BackKeyTarget) -> Update ->
//   routines waiting for a frame, time or a condition -> animations -> layout ->
//   LateUpdate -> drawing (only when something changed) -> routines waiting for the end of
//   the frame -> removal of destroyed objects.
// There is one engine at a time; game code reaches it through Engine::Current().
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

class BackKeyTarget;
class PointerTarget;

class Engine {
 public:
  static constexpr Vec2 kDefaultCanvas{420, 860};

  explicit Engine(std::unique_ptr<Clock> clock = nullptr, Vec2 canvasSize = kDefaultCanvas);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  SceneObject& Root() { return *root_; }
  Vec2 CanvasSize() const { return root_->Rect().sizeDelta(); }
  void SetCanvasSize(Vec2 size);

  // Runs the creation step of every component in the scene (lowest creation order first),
  // then tells the shown ones they are shown. Components added later are created at once.
  void Start();
  bool IsStarted() const { return started_; }
  // Runs exactly one frame that lasted `seconds`.
  void Step(double seconds);

  Clock& GetClock() { return *clock_; }
  Input& GetInput() { return input_; }
  RoutineScheduler& Routines() { return routines_; }

  // A job run at the start of every frame, before input; returns an id to remove it with.
  int AddFrameJob(std::function<void()> job);
  void RemoveFrameJob(int id);
  // The drawing step; the window or the headless renderer sets it. It is given the part of
  // the canvas to redraw, or nothing for the whole canvas.
  using DrawStep = std::function<void(const std::optional<Rect>& area)>;
  void SetDrawStep(DrawStep draw) { draw_ = std::move(draw); }

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Whether the game can end itself: a desktop window closes, but a page cannot close its
  // browser tab, so there the game offers no way to quit. Set before the scene is built.
  void SetCanQuit(bool canQuit) { canQuit_ = canQuit; }
  bool CanQuit() const { return canQuit_; }

  // Whether the next frames must run at full rate (animations, routines waiting on frames);
  // otherwise the earliest game time a frame is wanted by (a routine's wait, or a wake asked
  // for), so an idle window can sleep until then, or until its next input when there is none.
  bool NeedsContinuousFrames() const;
  std::optional<double> NextTimedWake() const;
  // A step that watches the clock (a poll's interval, a count-down's next second, a service
  // waiting for an answer) asks for a frame within `seconds` of game time; it asks again in
  // every frame it still waits. Asked in a frame, the wake holds for that frame's sleep.
  void WakeAfter(double seconds);
  // A service pumped by a frame job (HTTP, a child process) is asked, whenever the loop is
  // about to sleep, in how many seconds it wants the next frame; nothing for no wish.
  using WakeSource = std::function<std::optional<double>()>;
  void AddWakeSource(WakeSource source) { wakeSources_.push_back(std::move(source)); }

  // The top-most shown target under a canvas point that blocks the pointer, or none.
  PointerTarget* HitTest(Vec2 canvasPoint);
  // The shown panel drawn over all others that answers the back key, or none: the one a key
  // meant for "the panel on top" goes to.
  BackKeyTarget* TopmostBackKeyTarget();
  // Presses and releases the pointer at the centre of an object, as a player's tap would.
  void Click(SceneObject& object);
  // Finds an object by path below the root and clicks it; false when there is none.
  bool Click(std::string_view path);

  // Called by the animation player while a clip runs, so the loop keeps drawing.
  void NoteAnimationPlaying() { animationPlaying_ = true; }

 private:
  friend class SceneObject;
  friend class Component;
  void ComponentAttached(Component& component);
  void DispatchPointer();
  void DispatchBackKey();
  std::vector<Component*> ShownComponents();

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<SceneObject> root_;
  RoutineScheduler routines_;
  Input input_;
  std::vector<std::pair<int, std::function<void()>>> frameJobs_;
  int nextJobId_ = 1;
  DrawStep draw_;
  PointerTarget* pressed_ = nullptr;
  bool started_ = false;
  bool quitRequested_ = false;
  bool canQuit_ = true;
  bool animationPlaying_ = false;
  bool hadAnimation_ = false;
  std::optional<double> wakeBy_;
  std::vector<WakeSource> wakeSources_;
};

}  // namespace glimbo
