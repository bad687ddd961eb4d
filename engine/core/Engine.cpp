/*
 * Runs the scene frame by frame, with one engine at a time as the current one. Start creates the
 * components already in the tree; later ones are created as they are attached. Step moves time,
 * runs the frame jobs, hands out input and takes the shown components through update, animation,
 * layout and late update, then draws if asked and removes destroyed objects. Between frames,
 * NeedsContinuousFrames and NextTimedWake tell the caller whether to step again at once, or when.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/BackKeyTarget.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"

namespace glimbo {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock, Vec2 canvasSize)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()), root_(std::make_unique<SceneObject>("Root")) {
  // Thrown before any shared state is written, and a constructor that throws runs no destructor,
  // so the running engine stays current and keeps its time.
  if (current != nullptr) throw std::logic_error("only one engine may run at a time");
  current = this;
  Time::time_ = 0;
  Time::deltaTime_ = 0;
  Time::frameCount_ = 0;
  root_->Rect().SetPivot({0, 0});
  SetCanvasSize(canvasSize);
  Redraw::Request();
}

// The routine scheduler is declared after the scene, so routines end before their owners go.
Engine::~Engine() { current = nullptr; }

Engine& Engine::Current() {
  if (current == nullptr) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::SetCanvasSize(Vec2 size) { root_->Rect().SetSizeDelta(size); }

void Engine::Start() {
  if (started_) return;
  // Set before the Awake calls, so that a component attached during one is created by
  // ComponentAttached; the list below is already fixed and would miss it.
  started_ = true;
  std::vector<Component*> all;
  root_->Visit([&](SceneObject& o) {
    for (const auto& c : o.Components()) all.push_back(c.get());
  });
  // Stable, so components of equal order are created in the order of the visit.
  std::stable_sort(all.begin(), all.end(),
                   [](const Component* a, const Component* b) { return a->CreationOrder() < b->CreationOrder(); });
  for (Component* c : all) c->RunAwake();
  root_->RefreshShownState();
}

void Engine::ComponentAttached(Component& component) {
  if (!started_) return;
  component.RunAwake();
  component.RefreshShownState();
}

int Engine::AddFrameJob(std::function<void()> job) {
  frameJobs_.emplace_back(nextJobId_, std::move(job));
  return nextJobId_++;
}

void Engine::RemoveFrameJob(int id) {
  std::erase_if(frameJobs_, [id](const auto& job) { return job.first == id; });
}

std::vector<Component*> Engine::ShownComponents() {
  std::vector<Component*> shown;
  std::vector<SceneObject*> stack{root_.get()};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->IsShown() || o->IsDestroyed()) continue;
    for (const auto& c : o->Components()) shown.push_back(c.get());
    // Pushed in reverse so that the first child is popped first: parents come before children and
    // siblings keep their order. A hidden object drops its whole subtree.
    for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
  }
  return shown;
}

void Engine::Step(double seconds) {
  if (!started_) Start();
  Time::frameCount_ += 1;
  Time::deltaTime_ = seconds;
  Time::time_ += seconds;
  clock_->FrameStepped(seconds);
  // Keeps the last frame's flag for one frame more: if frame 10 is the last to set it,
  // NeedsContinuousFrames is still true after frame 11 and false after frame 12.
  hadAnimation_ = animationPlaying_;
  animationPlaying_ = false;
  // Wake requests last one frame; whoever still needs one asks again.
  wakeBy_.reset();

  for (size_t i = 0; i < frameJobs_.size(); ++i) {
    // A copy, taken by index: a job may add or remove jobs, which can move or destroy the stored
    // function while it runs. A job added here runs in this same frame.
    auto job = frameJobs_[i].second;
    job();
  }

  input_.BeginFrame();
  DispatchPointer();
  DispatchBackKey();

  // Every phase re-reads which components are shown: an earlier phase may show or hide panels.
  for (Component* c : ShownComponents()) {
    // Asked again because a component earlier in this list may have hidden this one.
    if (c->IsShownInHierarchy()) c->Update();
  }
  // Resumed before animation and layout, so what a routine changes is laid out and drawn in this
  // frame.
  routines_.ResumeFrameWaiters();
  for (Component* c : ShownComponents()) {
    if (c->IsShownInHierarchy()) c->AnimationStep();
  }
  for (Component* c : ShownComponents()) {
    if (c->IsShownInHierarchy()) c->LayoutStep();
  }
  for (Component* c : ShownComponents()) {
    if (c->IsShownInHierarchy()) c->LateUpdate();
  }
  if (const Redraw::Asked asked = Redraw::Take(); asked.any && draw_) draw_(asked.area);
  routines_.ResumeEndOfFrameWaiters();
  // Objects are removed only after all phases, so the component lists above hold no dangling
  // pointers. The count is cleared first, so a destroy requested during removal waits for the next
  // step. The pressed target may be among those removed, so the press is forgotten.
  if (SceneObject::pendingDestroys_ > 0) {
    SceneObject::pendingDestroys_ = 0;
    if (root_->RemoveDestroyedChildren()) pressed_ = nullptr;
  }
}

void Engine::WakeAfter(double seconds) {
  const double at = Time::time() + std::max(0.0, seconds);
  // The earliest request wins: at time 10, asking for 5 and then 2 seconds leaves 12.
  wakeBy_ = wakeBy_ ? std::min(*wakeBy_, at) : at;
}

std::optional<double> Engine::NextTimedWake() const {
  std::optional<double> next = wakeBy_;
  const auto consider = [&next](double at) { next = next ? std::min(*next, at) : at; };
  if (const auto routine = routines_.EarliestTimedResume()) consider(*routine);
  for (const WakeSource& source : wakeSources_) {
    if (const auto seconds = source()) consider(Time::time() + std::max(0.0, *seconds));
  }
  return next;
}

bool Engine::NeedsContinuousFrames() const {
  return animationPlaying_ || hadAnimation_ || routines_.HasPerFrameWaiters();
}

namespace {

// Walks the scene top-most first (last child first, children before their parent) and finds
// the first object whose pointer target blocks the point.
PointerTarget* FindTarget(SceneObject& o, Vec2 p, bool groupsBlock, SceneObject*& hitObject) {
  if (!o.IsShown() || o.IsDestroyed()) return nullptr;
  bool blocks = groupsBlock;
  if (const CanvasGroup* group = o.GetComponent<CanvasGroup>()) blocks = blocks && group->blocksRaycasts();
  // Returns before the children are tried: a group further down cannot make a passed-through
  // subtree block again.
  if (!blocks) return nullptr;
  for (int i = o.ChildCount() - 1; i >= 0; --i) {
    if (PointerTarget* t = FindTarget(o.Child(i), p, blocks, hitObject)) return t;
  }
  for (const auto& c : o.Components()) {
    auto* target = dynamic_cast<PointerTarget*>(c.get());
    if (target == nullptr || !target->BlocksPointer()) continue;
    const Affine m = o.Rect().WorldMatrix();
    // A matrix without an inverse, such as a scale of zero, cannot bring the point into local
    // space.
    if (!m.Invertible()) continue;
    if (o.Rect().LocalRect().Contains(m.Inverse().Apply(p))) {
      hitObject = &o;
      return target;
    }
  }
  return nullptr;
}

// The back key's target drawn over all others: last child first, children before their parent.
BackKeyTarget* TopmostBackKeyTarget(SceneObject& o) {
  if (!o.IsShown() || o.IsDestroyed()) return nullptr;
  for (int i = o.ChildCount() - 1; i >= 0; --i) {
    if (BackKeyTarget* target = TopmostBackKeyTarget(o.Child(i))) return target;
  }
  return o.GetComponent<BackKeyTarget>();
}

bool GroupsAllowInteraction(const SceneObject& o) {
  for (const SceneObject* p = &o; p != nullptr; p = p->Parent()) {
    if (const CanvasGroup* group = p->GetComponent<CanvasGroup>(); group && !group->interactable()) return false;
  }
  return true;
}

}  // namespace

PointerTarget* Engine::HitTest(Vec2 canvasPoint) {
  SceneObject* hitObject = nullptr;
  PointerTarget* blocker = FindTarget(*root_, canvasPoint, true, hitObject);
  if (blocker == nullptr) return nullptr;
  // The object that blocks need not be the one that reacts: a picture on a button blocks, and the
  // button above it in the tree reacts. The first reacting ancestor decides; if a group disables
  // it, the search ends with none.
  for (SceneObject* o = hitObject; o != nullptr; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* target = dynamic_cast<PointerTarget*>(c.get());
      if (target != nullptr && target->ReactsToPointer()) return GroupsAllowInteraction(*o) ? target : nullptr;
    }
  }
  return nullptr;
}

void Engine::DispatchPointer() {
  for (const Input::PointerEvent& event : input_.TakePointerEvents()) {
    switch (event.kind) {
      case Input::PointerEvent::Down:
        pressed_ = HitTest(event.point);
        if (pressed_ != nullptr) pressed_->PointerDown(event.point);
        break;
      case Input::PointerEvent::Move:
        if (pressed_ != nullptr) pressed_->PointerDrag(event.point);
        break;
      case Input::PointerEvent::Up:
        if (pressed_ != nullptr) {
          PointerTarget* target = pressed_;
          pressed_ = nullptr;
          // The press belongs to the target it began on, wherever the pointer went; the flag tells
          // whether it was released there.
          target->PointerUp(event.point, HitTest(event.point) == target);
        }
        break;
      case Input::PointerEvent::Paste:
        if (PointerTarget* target = HitTest(event.point)) target->PointerPaste(event.point, event.text);
        break;
    }
  }
}

// The qualifier selects the free function; the bare name would find this method.
BackKeyTarget* Engine::TopmostBackKeyTarget() { return glimbo::TopmostBackKeyTarget(*root_); }

void Engine::DispatchBackKey() {
  while (input_.TakeKey(Key::Escape)) {
    // Looked up anew for each press, so a second press in one frame reaches what the first
    // uncovered.
    if (BackKeyTarget* target = TopmostBackKeyTarget()) target->Press();
  }
}

// Only queues the press and release; the next Step delivers them by hit test, so anything covering
// the object's centre receives them instead.
void Engine::Click(SceneObject& object) {
  const Vec2 centre = object.Rect().WorldMatrix().Apply(object.Rect().LocalRect().Center());
  input_.QueuePointerDown(centre);
  input_.QueuePointerUp(centre);
}

bool Engine::Click(std::string_view path) {
  SceneObject* object = root_->Find(path);
  if (object == nullptr) return false;
  Click(*object);
  return true;
}

}  // namespace glimbo
