#pragma once
// The base of every behaviour on a scene object. The engine calls, in this order of life:
//   Awake()      once, at creation (the registry's creation step runs before every other)
//   OnShown()    whenever the object becomes shown in the hierarchy (also right after Awake)
//   Update()     every frame while shown
//   LateUpdate() every frame while shown, after layout
//   OnHidden()   whenever the object stops being shown; its frame routines end then
#include <functional>

#include "engine/core/Routine.h"

namespace glimbo {

class SceneObject;
class RectTransform;

class Component {
 public:
  virtual ~Component();

  SceneObject& Object() const { return *object_; }
  RectTransform& Rect() const;
  bool IsCreated() const { return created_; }
  bool IsShownInHierarchy() const;

  // Components with a lower order are created first; the registry of managers uses
  // kRegistryCreationOrder so every manager is reachable before anything else is created.
  static constexpr int kRegistryCreationOrder = -1000;
  virtual int CreationOrder() const { return 0; }

  // Starts a frame routine owned by this component. It runs at once up to its first wait.
  // A component whose object is hidden cannot start one (an error line is logged).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Engine phases for the UI toolkit: animation players sample their clips, then layout
  // groups place their children (parents before children).
  virtual void AnimationStep() {}
  virtual void LayoutStep() {}

 private:
  friend class SceneObject;
  friend class Engine;
  void RunAwake();
  void RefreshShownState();

  SceneObject* object_ = nullptr;
  bool created_ = false;
  bool shownNotified_ = false;
};

}  // namespace glimbo
