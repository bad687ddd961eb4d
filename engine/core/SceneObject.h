#pragma once
// A node of the one scene: a name, children, a shown flag, a rectangle and components.
// An object is shown in the hierarchy only when it and every parent are shown; only then do
// its components take part in the frame and get drawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace glimbo {

class Engine;

class SceneObject {
 public:
  explicit SceneObject(std::string name, SceneObject* parent = nullptr);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  SceneObject* Parent() const { return parent_; }
  // The path from the root's child down to this object, "MainMenu/PlayButton".
  std::string Path() const;

  SceneObject& AddChild(std::string name);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  // Moves this object among its siblings; later siblings are drawn on top.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Removes the object and everything below it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // Finds a descendant by a path of names separated by "/", or none.
  SceneObject* Find(std::string_view path);

  bool IsShown() const { return shown_; }
  bool IsShownInHierarchy() const;
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  RectTransform& Rect() { return rect_; }
  const RectTransform& Rect() const { return rect_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // This object's and its descendants' components of a type, depth first.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = true) {
    std::vector<T*> found;
    Visit([&](SceneObject& o) {
      if (!includeHidden && !o.IsShownInHierarchy()) return;
      for (const auto& c : o.components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
    });
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeHidden = true) {
    auto all = GetComponentsInChildren<T>(includeHidden);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Depth-first walk over this object and every descendant, parents before children.
  template <typename Fn>
  void Visit(Fn&& fn) {
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(fn);
  }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  // Tells every component below whether it is now shown in the hierarchy.
  void RefreshShownState();
  // True when something was removed.
  bool RemoveDestroyedChildren();
  // Objects destroyed since the last removal, so a frame without any skips the walk.
  static inline int pendingDestroys_ = 0;

  std::string name_;
  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_;
  bool shown_ = true;
  bool destroyed_ = false;
};

}  // namespace glimbo
