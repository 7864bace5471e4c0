/*
 * Lamps join a shared list while enabled, and GlowAt sums the glow of those whose box holds the
 * point.
 */
#include "frame/lighting_room_light.h"

#include <algorithm>
#include <vector>

#include "platform/core/reflection.h"

namespace fl {
namespace {

std::vector<RoomLight*>& LitLamps() {
  static std::vector<RoomLight*> lamps;
  return lamps;
}

}  // namespace

// A world may be torn down without switching its objects off first.
RoomLight::~RoomLight() { std::erase(LitLamps(), this); }

void RoomLight::OnEnable() { LitLamps().push_back(this); }

void RoomLight::OnDisable() { std::erase(LitLamps(), this); }

bool RoomLight::Lights(const Vec3& point) const {
  // Both bounds count as inside, so a point on a face shared by two rooms is lit by both.
  return glm::all(glm::greaterThanEqual(point, roomMin)) && glm::all(glm::lessThanEqual(point, roomMax));
}

Color RoomLight::GlowAt(const World& world, const Vec3& point) {
  Color sum{0, 0, 0, 0};
  for (const RoomLight* lamp : LitLamps()) {
    // The list spans all worlds, so lamps of other worlds must be passed over.
    if (&lamp->world() != &world || !lamp->Lights(point)) continue;
    // The sum is not clamped: two lamps of red 0.75 give 1.5. Alpha stays 0.
    sum = {sum.r + lamp->glow.r, sum.g + lamp->glow.g, sum.b + lamp->glow.b, 0};
  }
  return sum;
}

}  // namespace fl

using fl::RoomLight;

FL_REGISTER(RoomLight) {
  FL_FIELD(glow);
  FL_FIELD(roomMin);
  FL_FIELD(roomMax);
}
