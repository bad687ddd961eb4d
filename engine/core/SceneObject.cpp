/*
 * Holds the scene as a tree in which each object owns its children and components. Changes to the
 * tree or the shown flag ask for a whole redraw, and SetShown passes the news down to the
 * components below. Destroy only hides and marks an object; RemoveDestroyedChildren later deletes
 * it with its subtree, so pointers to it stay valid until then.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Redraw.h"

namespace glimbo {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent), rect_(*this) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  // The root gives an empty path, so its name is left out: Play under Menu under the root gives
  // "Menu/Play".
  if (parent_ == nullptr) return {};
  const std::string above = parent_->Path();
  return above.empty() ? name_ : above + "/" + name_;
}

SceneObject& SceneObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<SceneObject>(std::move(name), this));
  Redraw::Request();
  return *children_.back();
}

int SceneObject::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
  // puts A at the end.
  siblings.insert(siblings.begin() + index, std::move(self));
  Redraw::Request();
}

void SceneObject::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void SceneObject::Destroy() {
  if (destroyed_) return;
  Hide();
  destroyed_ = true;
  ++pendingDestroys_;
}

bool SceneObject::RemoveDestroyedChildren() {
  bool removed = false;
  for (auto& child : children_) {
    if (child->destroyed_) {
      removed = true;
    } else {
      // The recursive call stands first so that it runs even when an earlier child has set the
      // flag; otherwise destroyed objects deeper down would be left.
      removed = child->RemoveDestroyedChildren() || removed;
    }
  }
  if (removed) {
    std::erase_if(children_, [](const auto& child) { return child->destroyed_; });
    Redraw::Request();
  }
  return removed;
}

SceneObject* SceneObject::Find(std::string_view path) {
  SceneObject* at = this;
  while (!path.empty() && at != nullptr) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = nullptr;
    for (const auto& child : at->children_) {
      // Skipping destroyed children lets a new object of the same name be found before the old one
      // is deleted.
      if (child->name_ == name && !child->destroyed_) {
        next = child.get();
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

bool SceneObject::IsShownInHierarchy() const {
  for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->shown_) return false;
  }
  return true;
}

void SceneObject::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Redraw::Request();
  RefreshShownState();
}

void SceneObject::RefreshShownState() {
  // Components may show or hide objects from their hooks; walk by index so that is safe.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshShownState();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshShownState();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  Redraw::Request();
  // Comes last so that the component knows its object and is in the list when the engine hears of
  // it.
  if (Engine::HasCurrent()) Engine::Current().ComponentAttached(*components_.back());
}

}  // namespace glimbo
