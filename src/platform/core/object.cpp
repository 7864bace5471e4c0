#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // The world's list of moved objects must not keep an entry for a freed object. Children and
  // components still exist during this body, as members are destroyed after it.
  if (movedSlot_ != kNotMoved) world_.UnlistMoved(*this);
  world_.OnObjectFreed(*this);
}

void SceneObject::ListMoved() { world_.ListMoved(*this); }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to switch it off, so it counts as standing under an active one.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes activeInHierarchy below a parent whose state is parentActive, telling the
// components of every object whose state changed: parents before children on activation,
// and on deactivation too (a parent's OnDisable still sees its children active).
void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    world_.OnActivated(*this);
  } else {
    world_.OnDeactivated(*this);
  }
  // Children may be added while components react; go by index. A component may also switch this
  // object again as it reacts (hide it in its own OnEnable): the children follow the state it has
  // now, not the one it had when the walk began.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

SceneObject& SceneObject::AddChild(std::string name) { return world_.CreateObject(std::move(name), this); }

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  // Hanging an object under itself or its own descendant would close a loop that the walks up
  // through parent_ could never leave.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsDescendantOf(this))) return;
  // Read before parent_ changes, because both go through the current parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  auto& from = parent_ ? parent_->children_ : world_.OwnerListOf(*this);
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Ownership is taken out first, so that erasing the emptied slot does not delete the object.
  std::unique_ptr<SceneObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    world_.OwnerListOf(*this).push_back(std::move(self));
  }
  // Only position and rotation are kept; localScale_ stays as it is, so the size in the world can
  // change with the new parent's scale.
  if (keepWorldPose) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  NoteMoved();  // under a new parent it stands elsewhere, or keeps its place with a new local pose
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name && !c->destroyed_) return c.get();
  }
  return nullptr;
}

SceneObject* SceneObject::FindPath(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    // For "A/B" the first round finds A and leaves "B"; the second finds no slash, takes the rest
    // and ends. An empty path returns this object, and a missing step ends the walk with nullptr.
    const size_t slash = path.find('/');
    at = at->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

// Starts with the root's own name, whereas FindPath starts below the object it is called on.
std::string SceneObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_) {
    if (p == ancestor) return true;
  }
  return false;
}

int SceneObject::SiblingIndex() const {
  // A root reports 0 whatever its place among the roots.
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  // Rotating keeps the order of the others: moving A in A, B, C gives B, C, A.
  if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

Mat4 SceneObject::LocalMatrix() const {
  Mat4 m = glm::mat4_cast(localRotation_);
  // Scaling the columns of the rotation applies scale first, then rotation; the last column then
  // adds the position.
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = Vec4(localPosition_, 1);
  return m;
}

Mat4 SceneObject::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 SceneObject::position() const {
  return parent_ ? Vec3(parent_->WorldMatrix() * Vec4(localPosition_, 1)) : localPosition_;
}

Quat SceneObject::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void SceneObject::SetPosition(const Vec3& worldPosition) {
  // The inverse undoes the parent's pose and scale: under an unrotated parent at x = 10 with scale
  // 2, world x = 14 is stored as local x = 2.
  localPosition_ = parent_ ? Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(worldPosition, 1)) : worldPosition;
  NoteMoved();
}

void SceneObject::SetRotation(const Quat& worldRotation) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
  NoteMoved();
}

void SceneObject::Rotate(const Vec3& degrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  localRotation_ = glm::normalize(localRotation_ * EulerToQuat(degrees));
  NoteMoved();
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1));
}

RectTransform& SceneObject::EnsureRect() {
  if (!rect_) rect_ = std::make_unique<RectTransform>();
  return *rect_;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The object owns the component before the world hears of it, so code the world runs in response
  // can already find it here.
  components_.push_back(std::move(component));
  world_.OnComponentAttached(c);
}

Component* SceneObject::GetComponentByClass(std::string_view className) const {
  const ClassInfo* wanted = FindClass(className);
  if (!wanted) return nullptr;
  for (const auto& c : components_) {
    if (c->destroyed()) continue;
    const ClassInfo* info = ClassOf(*c);
    // IsA lets a component of a derived class answer to the name of its base; components of
    // unregistered classes are passed over.
    if (info && info->IsA(*wanted)) return c.get();
  }
  return nullptr;
}

bool SceneObject::SendMessage(std::string_view operation) {
  bool ran = false;
  // Components may be added by the call; go by index over those present now.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *components_[i];
    if (c.destroyed()) continue;
    // An empty result means the operation ran. Any error text is dropped, so a component lacking
    // the operation does not stop the others.
    if (CallOperation(c, operation, nullptr).empty()) ran = true;
  }
  return ran;
}

bool SceneObject::SendMessage(std::string_view operation, int argument) {
  bool ran = false;
  const Value arg = argument;
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *components_[i];
    if (c.destroyed()) continue;
    // An operation without a parameter also hears a message that carries one.
    if (CallOperation(c, operation, &arg).empty() || CallOperation(c, operation, nullptr).empty()) ran = true;
  }
  return ran;
}

// Only sets flags through the whole subtree and frees nothing, so pointers to these objects stay
// valid past this call.
void SceneObject::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : components_) c->destroyed_ = true;
  for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace fl
