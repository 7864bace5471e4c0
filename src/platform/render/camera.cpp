/*
 * Tracks the enabled cameras, picks the one that draws a world, and converts between world,
 * viewport and GL eye space. Active scans the list that OnEnable and OnDisable keep current. The
 * ray and point conversions repeat the projection's field of view clamp; to agree with the
 * picture, ProjectionMatrix must also be given the same ratio as aspect().
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"
#include "platform/render/screen.h"

namespace fl {
namespace {

EnabledList<Camera>& EnabledCameras() {
  static EnabledList<Camera> cameras;
  return cameras;
}

}  // namespace

// Active follows the pointers in the list, so a destroyed camera must not stay there.
Camera::~Camera() { EnabledCameras().Leave(*this); }

void Camera::OnEnable() { EnabledCameras().Join(*this); }

void Camera::OnDisable() { EnabledCameras().Leave(*this); }

void Camera::MakeMain() {
  for (Camera* other : world().FindObjectsOfType<Camera>(true)) other->isMain = false;
  isMain = true;
}

Camera* Camera::Active(World& w) {
  Camera* best = nullptr;
  for (Camera* c : EnabledCameras().members()) {
    if (&c->world() != &w || !c->isActiveAndEnabled()) continue;
    if (c->isMain) return c;
    // Strictly greater, so of equal depths the one earlier in the list stays.
    if (!best || c->depth > best->depth) best = c;
  }
  return best;
}

Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  return w ? Active(*w) : nullptr;
}

float Camera::aspect() const { return ScreenOf(world()).aspect(); }

Mat4 Camera::ViewMatrix() const {
  // The flip applies last: a point 5 in front has z = 5 in the camera's own space and -5 in GL's
  // eye space.
  const Mat4 flip = glm::scale(Mat4(1), Vec3(1, 1, -1));
  return flip * glm::inverse(object().WorldMatrix());
}

Mat4 Camera::ProjectionMatrix(float aspectRatio) const {
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  // An empty depth range would divide by zero: near 0.05 with far 0.01 gives far 0.05005.
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
  return glm::perspective(glm::radians(fov), std::max(aspectRatio, 1e-4f), nearPlane, farPlane);
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const Vec3 local{(viewport.x * 2 - 1) * tanHalf * aspect(), (viewport.y * 2 - 1) * tanHalf, 1};
  const Quat rot = object().rotation();
  return {object().position(), glm::normalize(rot * local)};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 local = glm::inverse(object().rotation()) * (world - object().position());
  const float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, 0};
  const float x = local.x / (local.z * tanHalf * aspect());
  // With a 90 degree view, local (0, 2, 4) gives y = 0.5, which is 0.75 on the viewport. At z = -4
  // it mirrors to 0.25, so callers must check z before using x and y.
  const float y = local.y / (local.z * tanHalf);
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

}  // namespace fl

using fl::Camera;

FL_REGISTER(Camera) {
  FL_FIELD(fieldOfView);
  FL_FIELD(nearClipPlane);
  FL_FIELD(farClipPlane);
  FL_FIELD(depth);
  FL_FIELD(cullingMask);
  FL_FIELD(backgroundColor);
}
