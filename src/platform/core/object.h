#pragma once
// A scene object: a named node of the scene tree that owns its children and its components.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"

namespace fl {

class Component;
class World;

// Screen-space layout of a UI object on the 1920 x 1080 reference canvas. Scale and rotation
// come from the object's transform.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

class SceneObject {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Activation. Components hear about changes of activeInHierarchy only.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Tree.
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject& AddChild(std::string name);
  void SetParent(SceneObject* newParent, bool keepWorldPose = false);
  SceneObject* FindChild(std::string_view name) const;  // direct child by name
  SceneObject* FindPath(std::string_view path) const;   // "A/B/C" below this object
  std::string Path() const;
  bool IsDescendantOf(const SceneObject* ancestor) const;
  int SiblingIndex() const;
  // Moves it after its siblings: on a canvas, drawn over them and first to take the pointer.
  void SetAsLastSibling();

  // Transform: local pose, world pose through the parents.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    NoteMoved();
  }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    NoteMoved();
  }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    NoteMoved();
  }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    NoteMoved();
  }

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetPosition(const Vec3& worldPosition);
  void SetRotation(const Quat& worldRotation);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
  Vec3 Forward() const { return rotation() * kForward; }
  Vec3 Right() const { return rotation() * kRight; }
  Vec3 Up() const { return rotation() * kUp; }
  void Rotate(const Vec3& degrees);  // in own space, like turning by these Euler angles
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  // UI layout, present on UI objects only.
  RectTransform* rect() { return rect_.get(); }
  const RectTransform* rect() const { return rect_.get(); }
  RectTransform& EnsureRect();

  // Components.
  template <class T, class Init>
  T& AddComponent(Init&& init);
  template <class T>
  T& AddComponent() {
    return AddComponent<T>([](T&) {});
  }
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* GetComponentByClass(std::string_view className) const;

  // Messages: runs the operation of that name on every component that registered one.
  // Returns whether any component ran it.
  bool SendMessage(std::string_view operation);
  bool SendMessage(std::string_view operation, int argument);

  bool destroyed() const { return destroyed_; }
  // Whether its pose changed since the world last handed out the moved objects (see
  // World::TakeMovedObjects).
  bool moved() const { return movedSlot_ != kNotMoved; }

 private:
  friend class World;
  friend class Component;
  static constexpr size_t kNotMoved = static_cast<size_t>(-1);
  // Every change of the local pose lands here: the world lists the object once until it is read.
  void NoteMoved() {
    if (movedSlot_ == kNotMoved) ListMoved();
  }
  void ListMoved();
  void AttachComponent(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkDestroyed();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object joins the world
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  std::unique_ptr<RectTransform> rect_;
  size_t movedSlot_ = kNotMoved;  // its place in the world's list of moved objects
};

}  // namespace fl

#include "platform/core/component.h"

namespace fl {

template <class T, class Init>
T& SceneObject::AddComponent(Init&& init) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>();
  T& component = *owned;
  component.object_ = this;
  component.hooks_ = Component::HooksOf<T>();
  init(component);
  AttachComponent(std::move(owned));
  return component;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
  }
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
  }
  for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace fl
