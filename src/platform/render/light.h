#pragma once
// Scene lighting: an ambient colour for the world, one directional light (the sun) shining along
// its object's +Z, and lamps: spot lights at their object's position shining along its +Z, whose
// light fades with distance and stops at the edge of their reach (the room they hang in).
#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class World;

enum class LightType { Directional, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  // A spot light's: how far it reaches, its cone (full angle, degrees) and the share of its light
  // that still leaves sideways and upwards out of the cone (a lamp shade glows a little).
  float range = 6;
  float spotAngle = 120;
  float spill = 0.15f;
  // The box its light stays in, in world space; empty (min above max) means the sphere of range.
  Vec3 reachMin{1, 1, 1};
  Vec3 reachMax{0, 0, 0};

  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;

  // The light that shines on the world: the brightest enabled directional one, or nullptr.
  static Light* Main(World& world);
  // The enabled spot lights of the world.
  static std::vector<const Light*> Lamps(World& world);
  Vec3 direction() const;
  Vec3 position() const;
  // Whether its light can reach something inside this sphere.
  bool Reaches(const Vec3& centre, float radius) const;
};

// An opening the sun comes in by, a window: a rectangle of this size in its object's X-Y plane,
// its front (-Z) facing in. Once a world has openings the sun reaches only what stands in the
// light that falls through them; the rest of the world takes it from the sky alone, and neither
// looks up a shadow map nor pays for one.
class LightOpening : public Component {
 public:
  Vec2 size{1, 1};

  ~LightOpening() override;
  void OnEnable() override;
  void OnDisable() override;

  // The enabled openings of the world.
  static std::vector<const LightOpening*> Of(World& world);
  // Whether light shining along -toLight through this opening can fall on the box (the eight
  // corners of a drawn thing's bounds, in world space).
  bool Passes(const Vec3& toLight, const std::array<Vec3, 8>& corners) const;
};

struct RenderSettings {
  Color ambientLight{0.42f, 0.45f, 0.5f, 1};

  static RenderSettings& Of(World& world);
  static RenderSettings& Current();
};

}  // namespace fl
