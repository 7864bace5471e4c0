#pragma once
// The light a lamp gives its room: while it is on, the ambient light of whoever stands in the
// room takes its glow on top of the daylight.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace fl {

class RoomLight : public Component {
 public:
  Color glow{0, 0, 0, 1};  // added to the ambient colour
  Vec3 roomMin{0, 0, 0};   // the room, in world space
  Vec3 roomMax{0, 0, 0};

  ~RoomLight() override;
  void OnEnable() override;
  void OnDisable() override;
  bool Lights(const Vec3& point) const;

  // The glow of the lit lamps of this world whose room holds the point.
  static Color GlowAt(const World& world, const Vec3& point);
};

}  // namespace fl
