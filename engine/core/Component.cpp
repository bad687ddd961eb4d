/*
 * Keeps a component's life in step with its object: creation comes first, then shown and hidden
 * calls in turn, with routines tied to the shown state.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace glimbo {

Component::~Component() {
  // While the engine destroys its own scene there is no current engine and the scheduler is
  // already gone, so this must be skipped.
  if (Engine::HasCurrent()) Engine::Current().Routines().StopAllOf(this);
}

RectTransform& Component::Rect() const { return object_->Rect(); }

bool Component::IsShownInHierarchy() const { return object_ != nullptr && object_->IsShownInHierarchy(); }

void Component::RunAwake() {
  if (created_) return;
  created_ = true;
  Awake();
}

void Component::RefreshShownState() {
  const bool shown = created_ && IsShownInHierarchy();
  // Ancestors may change without changing the result; comparing with the last notified state
  // prevents repeated callbacks.
  if (shown == shownNotified_) return;
  shownNotified_ = shown;
  if (shown) {
    OnShown();
  } else {
    StopAllRoutines();
    OnHidden();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsShownInHierarchy()) {
    Log::Error("Routine couldn't be started because the object " + object_->Path() + " is hidden");
    return {};
  }
  return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) Engine::Current().Routines().Stop(handle);
  handle.Reset();
}

void Component::StopAllRoutines() {
  if (Engine::HasCurrent()) Engine::Current().Routines().StopAllOf(this);
}

}  // namespace glimbo
