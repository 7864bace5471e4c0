#include "player/aim.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "player/controller.h"
#include "player/player_bounds.h"

namespace fl {
namespace {

constexpr float kStandDistances[] = {0.9f, 1.25f, 0.65f, 1.55f};  // from the thing, level
constexpr int kDirections = 16;
constexpr float kSettleTolerance = 0.015f;  // how far the capsule may be pushed where it is put

struct Pose {
  Vec3 position;
  Quat rotation;
  float pitch;
};

Pose PoseOf(const Controller& c) { return {c.object().position(), c.object().rotation(), c._looker}; }

void Restore(Controller& c, const Pose& pose) {
  c.object().SetPosition(pose.position);
  c.object().SetRotation(pose.rotation);
  c._looker = pose.pitch;
  if (c.mainCam) c.mainCam->SetLocalEulerAngles({pose.pitch, 0, 0});
  c.SettleCamera();
}

// The colliders the action ray can meet on the thing, its own before those below it.
std::vector<Collider*> Targets(const SceneObject& target) {
  std::vector<Collider*> found;
  target.GetComponentsInChildren(found, false);
  std::erase_if(found, [](const Collider* c) { return !c->inCollisionWorld(); });
  return found;
}

Vec3 CentreOf(const Collider& c) { return c.object().TransformPoint(c.center); }

Vec3 EyeOffset(const Controller& c) {
  if (c.footstepCameraPoint) return c.footstepCameraPoint->position() - c.object().position();
  return c.mainCam ? c.mainCam->position() - c.object().position() : Vec3(0, 0, 0);
}

// Indoors has a ceiling over every place to stand; the ground outside the walls has only the
// sky. So a place counts as inside when a ray straight up meets something that is not the player.
bool UnderARoof(const Controller& c, const Vec3& position) {
  constexpr float kRoofSearch = 10;
  const Vec3 origin = position + Vec3(0, 0.05f, 0);
  for (const RaycastHit& hit : Physics::RaycastAll(c.world(), origin, {0, 1, 0}, kRoofSearch, kDefaultRaycastLayers)) {
    if (hit.object && hit.object != &c.object() && !hit.object->IsDescendantOf(&c.object())) return true;
  }
  return false;
}

// Whether the capsule stands at position on the floor it stood on, inside the flat, nothing
// pushing it aside.
bool StandsAt(Controller& c, const Vec3& position) {
  if (!UnderARoof(c, position)) return false;
  c.object().SetPosition(position);
  if (!c.controller) return true;
  c.controller->Move({0, -kSettleTolerance, 0});
  const Vec3 moved = c.object().position() - position;
  const bool level = moved.y <= kSettleTolerance * 0.5f && moved.y >= -2 * kSettleTolerance;
  return c.controller->isGrounded() && level && std::hypot(moved.x, moved.z) < kSettleTolerance;
}

void Face(Controller& c, const Vec3& eye, const Vec3& point) {
  const Vec3 to = point - eye;
  const float yaw = glm::degrees(std::atan2(to.x, to.z));
  const float pitch = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
  c.FaceTowards(yaw, pitch);
  c.SettleCamera();
  c.UpdateReach();
}

bool RayMeets(const Controller& c, const SceneObject& target) {
  RaycastHit hit;
  return c.CastActionRay(hit) && hit.object && (hit.object == &target || hit.object->IsDescendantOf(&target));
}

// Only places inside the flat: the ground outside its walls is no place to stand.
bool TryFrom(Controller& c, const Vec3& position, const Vec3& point, const SceneObject& target) {
  const PlayerBounds* bounds = c.object().GetComponent<PlayerBounds>();
  if (bounds && bounds->Astray(position)) return false;
  if (!StandsAt(c, position)) return false;
  Face(c, c.object().position() + EyeOffset(c), point);
  return RayMeets(c, target);
}

// Places around the point on the player's level: the side the player is on first.
std::vector<Vec3> Places(const Vec3& player, const Vec3& point) {
  std::vector<Vec3> places{player};
  const float towards = std::atan2(player.x - point.x, player.z - point.z);
  for (const float distance : kStandDistances) {
    for (int i = 0; i < kDirections; ++i) {
      const int side = (i % 2 == 0 ? 1 : -1) * ((i + 1) / 2);
      const float a = towards + static_cast<float>(side) * 2 * glm::pi<float>() / kDirections;
      places.push_back({point.x + distance * std::sin(a), player.y, point.z + distance * std::cos(a)});
    }
  }
  return places;
}

}  // namespace

std::string AimAt(Controller& player, SceneObject& target) {
  if (!target.activeInHierarchy()) return target.name() + " is not active";
  std::vector<Collider*> colliders = Targets(target);
  if (colliders.empty()) return target.name() + " has nothing the action ray can meet";
  const Pose start = PoseOf(player);
  std::sort(colliders.begin(), colliders.end(), [&](const Collider* a, const Collider* b) {
    return glm::distance(CentreOf(*a), start.position) < glm::distance(CentreOf(*b), start.position);
  });
  for (const Collider* collider : colliders) {
    const Vec3 point = CentreOf(*collider);
    for (const Vec3& place : Places(start.position, point)) {
      if (TryFrom(player, place, point, target)) return {};
    }
  }
  Restore(player, start);
  return target.name() + " cannot be seen from within reach";
}

}  // namespace fl
