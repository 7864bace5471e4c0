#pragma once
// A camera: looks along its object's +Z with its +Y up. Of the enabled cameras the one marked
// main draws; without a main one, the one with the highest depth.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.05f;
  float farClipPlane = 500;
  float depth = 0;
  int cullingMask = -1;  // bit n: objects on layer n are drawn
  Color backgroundColor{0.55f, 0.7f, 0.85f, 1};
  bool isMain = false;

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  // Marks this camera main and every other camera of the world not.
  void MakeMain();
  bool Sees(int layer) const {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u);
  }

  // The camera that draws the world, or nullptr.
  static Camera* Active(World& world);
  static Camera* main();

  float aspect() const;
  // From world space to the GL eye space (right-handed, looking down -Z).
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspectRatio) const;
  // Viewport: (0, 0) bottom left to (1, 1) top right.
  Ray ViewportPointToRay(const Vec2& viewport) const;
  // x, y on the viewport; z the distance in front of the camera (negative: behind).
  Vec3 WorldToViewportPoint(const Vec3& world) const;
};

}  // namespace fl
