/*
 * Hands a component's requests for time, routines and delayed calls on to the world of its object,
 * passing the component itself where an owner is needed. SetEnabled is the one that first decides
 * whether the world must hear.
 */
#include "platform/core/component.h"

#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {

Component::~Component() = default;

// object_ is filled in after construction, so a component's constructor must not call world() or
// time().
World& Component::world() const { return object_->world(); }

const Time& Component::time() const { return object_->world().time(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive or destroyed object the flag is stored, but the world is not told.
  if (!object_->activeInHierarchy() || destroyed_) return;
  if (enabled) {
    world().ActivateComponent(*this);
  } else {
    world().DeactivateComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

std::string_view Component::ClassName() const {
  const ClassInfo* info = ClassOf(*this);
  return info ? std::string_view(info->name) : std::string_view{};
}

RoutineHandle Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { world().StopRoutine(handle); }

void Component::StopAllRoutines() { world().StopRoutines(*this); }

void Component::Invoke(std::string_view operation, float delaySeconds) {
  world().Invoke(*this, operation, delaySeconds);
}

void Component::CancelInvoke(std::string_view operation) { world().CancelInvoke(*this, operation); }

bool Component::IsInvoking(std::string_view operation) const { return world().IsInvoking(*this, operation); }

}  // namespace fl
