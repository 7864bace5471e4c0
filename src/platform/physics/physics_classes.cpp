// Every component class of the collision module, in one list for the reflection registry.
#include "platform/core/reflection.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace fl {

void RegisterPhysicsClasses() {
  FL_CLASS(CharacterController);
  FL_CLASS(BoxCollider);
  FL_CLASS(CapsuleCollider);
  FL_CLASS(Collider);
  FL_CLASS(SphereCollider);
}

}  // namespace fl
