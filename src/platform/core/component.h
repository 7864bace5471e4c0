#pragma once
// A component: a behaviour attached to a scene object. The world calls its lifecycle hooks at
// fixed moments of the frame (see World::Frame for the order).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/pointer_event.h"
#include "platform/core/routine.h"

namespace fl {

class SceneObject;
class World;
struct Time;

class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }
  // Grows with every component a world takes in: sorting by it gives the order of creation.
  uint64_t serial() const { return serial_; }
  // The registered class name, or "" for an unregistered class.
  std::string_view ClassName() const;

  // Lifecycle. Awake runs once, at the first activation of the object; Start runs once before
  // the first Update; OnEnable and OnDisable follow activeInHierarchy and the enabled flag.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  // The game goes to the background (the window lost the focus, a phone switched apps) or comes
  // back: what quitting would keep must be kept now, since a game in the background may be ended
  // without another word.
  virtual void OnApplicationPause(bool /*paused*/) {}

  // UI pointer events, delivered to the topmost element that takes the pointer.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Whether this component makes its object a target of pointer events.
  virtual bool TakesPointer() const { return false; }

  // Routines (see routine.h).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls of a registered operation, in game seconds.
  void Invoke(std::string_view operation, float delaySeconds);
  void CancelInvoke(std::string_view operation = {});
  bool IsInvoking(std::string_view operation) const;

  enum Hook : uint32_t { kUpdate = 1, kLateUpdate = 2 };
  uint32_t hooks() const { return hooks_; }

  template <class T>
  static constexpr uint32_t HooksOf() {
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kLateUpdate;
    return h;
  }

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* object_ = nullptr;
  uint64_t serial_ = 0;
  size_t slot_ = 0;           // where the world lists it, so that it leaves in constant time
  uint32_t routines_ = 0;     // live routines it owns
  uint32_t invocations_ = 0;  // delayed calls of it still to come
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool pendingStart_ = false;
  bool destroyQueued_ = false;  // Destroy(component) waits for the end of the frame
};

}  // namespace fl
