#pragma once
// Scene lighting: an ambient colour for the world and one directional light shining along its
// object's +Z.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class World;

class Light : public Component {
 public:
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;

  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;

  // The light that shines on the world: the brightest enabled one, or nullptr.
  static Light* Main(World& world);
  Vec3 direction() const;
};

struct RenderSettings {
  Color ambientLight{0.42f, 0.45f, 0.5f, 1};

  static RenderSettings& Of(World& world);
  static RenderSettings& Current();
};

}  // namespace fl
