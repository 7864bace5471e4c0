/*
 * Keeps enabled lights and openings on one list per kind, shared by all worlds, and answers what
 * drawing asks of them. Components join in OnEnable and leave in OnDisable or on destruction, so
 * each query filters by world and active state itself. The queries hand out bare pointers, good
 * only while those components live.
 */
#include "platform/render/light.h"

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"
#include "platform/render/world_slot.h"

namespace fl {
namespace {

EnabledList<Light>& EnabledLights() {
  static EnabledList<Light> lights;
  return lights;
}

EnabledList<LightOpening>& EnabledOpenings() {
  static EnabledList<LightOpening> openings;
  return openings;
}

}  // namespace

Light::~Light() { EnabledLights().Leave(*this); }

void Light::OnEnable() { EnabledLights().Join(*this); }

void Light::OnDisable() { EnabledLights().Leave(*this); }

Light* Light::Main(World& w) {
  Light* best = nullptr;
  for (Light* l : EnabledLights().members()) {
    if (&l->world() != &w || !l->isActiveAndEnabled() || l->type != LightType::Directional) continue;
    // Only a strictly brighter light takes over, so among equals the first on the list stays.
    if (!best || l->intensity > best->intensity) best = l;
  }
  return best;
}

std::vector<const Light*> Light::Lamps(World& w) {
  std::vector<const Light*> lamps;
  for (const Light* l : EnabledLights().members()) {
    if (&l->world() == &w && l->isActiveAndEnabled() && l->type == LightType::Spot && l->intensity > 0) {
      lamps.push_back(l);
    }
  }
  return lamps;
}

Vec3 Light::direction() const { return glm::normalize(object().rotation() * kForward); }

Vec3 Light::position() const { return object().position(); }

bool Light::Reaches(const Vec3& centre, float radius) const {
  const Vec3 from = position();
  if (glm::length(centre - from) > range + radius) return false;
  // One inverted axis is enough to mean no box; the range test above then decides alone.
  if (glm::any(glm::greaterThan(reachMin, reachMax))) return true;
  return glm::all(glm::lessThanEqual(reachMin - radius, centre)) &&
         glm::all(glm::lessThanEqual(centre, reachMax + radius));
}

LightOpening::~LightOpening() { EnabledOpenings().Leave(*this); }

void LightOpening::OnEnable() { EnabledOpenings().Join(*this); }

void LightOpening::OnDisable() { EnabledOpenings().Leave(*this); }

std::vector<const LightOpening*> LightOpening::Of(World& w) {
  std::vector<const LightOpening*> found;
  for (const LightOpening* o : EnabledOpenings().members()) {
    if (&o->world() == &w && o->isActiveAndEnabled()) found.push_back(o);
  }
  return found;
}

// Follows the rays from the box's corners towards the light back to the opening's plane: the
// light can fall on the box when the patch they mark there overlaps the opening.
bool LightOpening::Passes(const Vec3& toLight, const std::array<Vec3, 8>& corners) const {
  const Quat turn = object().rotation();
  const Vec3 outward = turn * kForward, right = turn * Vec3(1, 0, 0), up = turn * Vec3(0, 1, 0);
  const float facing = glm::dot(toLight, outward);
  // Also keeps the division below from blowing up when the light runs nearly along the plane.
  if (facing < 0.02f) return false;  // the light is on the room's side of the opening
  const Vec3 origin = object().position();
  Vec2 low(1e30f), high(-1e30f);
  bool inside = false;
  for (const Vec3& corner : corners) {
    // Positive t puts the corner on the room's side. With outward +Z, the opening at z 0, a corner
    // at z -2 and toLight (0, 0.6, 0.8), t is 2 / 0.8 = 2.5 and the mark lies 1.5 higher.
    const float t = glm::dot(origin - corner, outward) / facing;
    inside = inside || t > 0;
    const Vec3 hit = corner + toLight * t - origin;
    const Vec2 at(glm::dot(hit, right), glm::dot(hit, up));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  const Vec2 half = size * 0.5f;
  // The patch is the rectangle round all eight marks, so this may say yes to a box the light just
  // misses.
  return inside && low.x <= half.x && high.x >= -half.x && low.y <= half.y && high.y >= -half.y;
}

RenderSettings& RenderSettings::Of(World& w) { return WorldSlot<RenderSettings>(w, "render-settings"); }

RenderSettings& RenderSettings::Current() { return Of(World::Current()); }

}  // namespace fl

using fl::Light;
using fl::LightOpening;

FL_REGISTER(Light) {
  FL_FIELD(color);
  FL_FIELD(intensity);
  FL_FIELD(range);
  FL_FIELD(spotAngle);
  FL_FIELD(spill);
  FL_FIELD(reachMin);
  FL_FIELD(reachMax);
}

FL_REGISTER(LightOpening) { FL_FIELD(size); }
