/*
 * Reads and sets the pose of the object PLAYER points at; without one the getters give the origin
 * and no rotation, and the setter does nothing.
 */
#include "frame/save/save_unit.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

Vec3 SaveUnit::GetPlayerPosition() const { return PLAYER ? PLAYER->position() : Vec3(0, 0, 0); }

// The first number is w.
Quat SaveUnit::GetPlayerRotation() const { return PLAYER ? PLAYER->rotation() : Quat(1, 0, 0, 0); }

void SaveUnit::SetPlayerPositionAndRotation(Vec3 _position, Quat _rotation) {
  if (!PLAYER) return;
  PLAYER->SetPosition(_position);
  PLAYER->SetRotation(_rotation);
}

}  // namespace fl

using fl::SaveUnit;

FL_REGISTER(SaveUnit) {
  FL_FIELD(PLAYER);
  FL_FIELD(zoraRezar);
  FL_READ_ONLY(GetPlayerPosition);
  FL_READ_ONLY(GetPlayerRotation);
}
