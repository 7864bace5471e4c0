#include "platform/physics/detail/character_motion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fl {
namespace {

constexpr int kMaxSlides = 5;  // sweeps per pass: a corner takes two, a crease three
constexpr int kDepenetrationPasses = 4;
constexpr float kMinMove = 1e-5f;
constexpr float kPushOutSlop = 1e-3f;  // pushed out this much past the surface
constexpr float kStepSlop = 1e-3f;
constexpr float kProbeInset = 0.01f;  // how far past an edge the ground probe looks
constexpr float kProbeHeight = 0.05f;

Vec3 Horizontal(const Vec3& v) { return {v.x, 0, v.z}; }

class Solver {
 public:
  Solver(const PhysicsScene& scene, const MotionSettings& settings) : scene_(scene), s_(settings) {}

  Vec3 Depenetrate(Vec3 p) const {
    for (int pass = 0; pass < kDepenetrationPasses; ++pass) {
      const auto found = scene_.Penetrations(s_.capsule, p);
      if (found.empty()) break;
      const auto deepest = std::max_element(
          found.begin(), found.end(), [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
      p += deepest->normal * (deepest->depth + kPushOutSlop);
    }
    return p;
  }

  struct Attempt {
    Vec3 end;
    CollisionFlags flags = CollisionFlags::None;
    bool onSteepGround = false;
    std::optional<Vec3> ground;  // where it came to stand
  };

  // Walking down a ramp or off a low step leaves the ground for a moment at every frame; a
  // character that walked from the ground is put back on it when it is within a step below.
  void StayOnGround(Attempt& a, float reach) const {
    if (HasFlag(a.flags, CollisionFlags::Below) || reach <= 0) return;
    Vec3 p = a.end;
    const Advance step = Sweep(p, -kUp, reach);
    if (!step.hit || !Supports(*step.hit, p)) return;
    a.end = p;
    a.flags = a.flags | CollisionFlags::Below;
  }

  Attempt Run(Vec3 p, Vec3 motion, float lift) const {
    Attempt a{p};
    const float rise = std::max(motion.y, 0.0f);
    float climbed = 0;
    if (rise + lift > 0) {
      const Advance up = Sweep(a.end, kUp, rise + lift);
      if (up.hit && rise > 0) a.flags = a.flags | CollisionFlags::Above;
      climbed = up.travel;
    }
    const float lifted = std::clamp(climbed - rise, 0.0f, lift);
    Side(a, Horizontal(motion));
    const float drop = std::max(-motion.y, 0.0f) + lifted;
    if (drop > 0) Down(a, drop);
    return a;
  }

 private:
  struct Advance {
    float travel = 0;
    std::optional<SweepHit> hit;
  };

  // Moves p along dir by up to length, stopping skin short of what it meets; the sweep looks
  // a skin further so that what is touched at the end is still reported.
  Advance Sweep(Vec3& p, const Vec3& dir, float length) const {
    Advance step;
    step.hit = scene_.Sweep(s_.capsule, p, dir, length + 2 * s_.skin);
    step.travel = step.hit ? std::clamp(step.hit->distance - s_.skin, 0.0f, length) : length;
    p += dir * step.travel;
    return step;
  }

  void Side(Attempt& a, Vec3 remaining) const {
    Planes planes;
    for (int i = 0; i < kMaxSlides; ++i) {
      const float length = glm::length(remaining);
      if (length < kMinMove) return;
      const Vec3 dir = remaining / length;
      const Advance step = Sweep(a.end, dir, length);
      if (!step.hit) return;
      const Vec3 left = dir * (length - step.travel);
      Vec3 n = step.hit->normal;
      if (n.y >= s_.cosSlopeLimit) {
        remaining = AlongSlope(left, n);  // walking up a ramp keeps the pace over the ground
      } else {
        const float height = step.hit->point.y - a.end.y;
        a.flags = a.flags | (height > s_.capsule.halfSegment ? CollisionFlags::Above : CollisionFlags::Sides);
        n = Horizontal(n);  // too steep to climb: a wall, whatever its slant
        if (glm::length(n) < 1e-3f) return;
        n = glm::normalize(n);
        remaining = Slide(left, n, planes);
      }
      planes.Add(n);
    }
  }

  void Down(Attempt& a, float distance) const {
    Vec3 remaining{0, -distance, 0};
    Planes planes;
    for (int i = 0; i < kMaxSlides; ++i) {
      const float length = glm::length(remaining);
      if (length < kMinMove) return;
      const Vec3 dir = remaining / length;
      const Advance step = Sweep(a.end, dir, length);
      if (!step.hit) return;
      if (Supports(*step.hit, a.end)) {
        a.flags = a.flags | CollisionFlags::Below;
        a.ground = step.hit->point;
        return;
      }
      // Ground too steep to stand on: slide down along it.
      a.flags = a.flags | CollisionFlags::Sides;
      a.onSteepGround = true;
      remaining = Slide(dir * (length - step.travel), step.hit->normal, planes);
      planes.Add(step.hit->normal);
    }
  }

  // The rounded bottom meets a ledge's edge at a slant; what decides is the face beside it.
  bool Supports(const SweepHit& hit, const Vec3& centre) const {
    if (hit.normal.y >= s_.cosSlopeLimit) return true;
    Vec3 out = Horizontal(hit.point - centre);
    if (glm::length(out) < 1e-5f) return false;
    out = glm::normalize(out);
    const Vec3 from = hit.point + out * kProbeInset + kUp * kProbeHeight;
    const auto face = scene_.Probe(s_.capsule, from, -kUp, 2 * kProbeHeight);
    return face && face->normal.y >= s_.cosSlopeLimit;
  }

  struct Planes {
    std::array<Vec3, kMaxSlides> normals{};
    int count = 0;
    void Add(const Vec3& n) {
      if (count < kMaxSlides) normals[count++] = n;
    }
  };

  static Vec3 AlongSlope(const Vec3& v, const Vec3& n) {
    const Vec3 flat = Horizontal(v);
    return {flat.x, -(flat.x * n.x + flat.z * n.z) / n.y, flat.z};
  }

  // The motion left after a hit, slid along the new plane and kept out of the earlier ones;
  // two planes leave their crease, three leave nothing.
  static Vec3 Slide(const Vec3& left, const Vec3& n, const Planes& planes) {
    Vec3 v = left - n * glm::dot(left, n);
    for (int i = 0; i < planes.count; ++i) {
      const Vec3& p = planes.normals[i];
      if (glm::dot(v, p) >= -1e-6f) continue;
      const Vec3 crease = glm::cross(p, n);
      if (glm::length(crease) < 1e-6f) return {0, 0, 0};
      const Vec3 along = glm::normalize(crease);
      v = along * glm::dot(v, along);
      for (int j = 0; j < planes.count; ++j) {
        if (j != i && glm::dot(v, planes.normals[j]) < -1e-6f) return {0, 0, 0};
      }
    }
    return v;
  }

  const PhysicsScene& scene_;
  const MotionSettings& s_;
};

}  // namespace

MotionResult SolveMotion(const PhysicsScene& scene, const MotionSettings& settings, Vec3 start, Vec3 motion,
                         bool wasGrounded) {
  const Solver solver(scene, settings);
  const Vec3 p = solver.Depenetrate(start);
  const bool walking = glm::length(Horizontal(motion)) > kMinMove;
  const float lift = wasGrounded && walking && motion.y <= 0 ? std::max(settings.stepOffset, 0.0f) : 0.0f;
  if (lift > 0) {
    // A step is taken only onto ground no higher above the feet than the step height.
    auto stepped = solver.Run(p, motion, lift);
    const float feet = p.y - settings.capsule.halfSegment - settings.capsule.radius;
    const bool tooHigh = stepped.ground && stepped.ground->y - feet > settings.stepOffset + kStepSlop;
    if (!tooHigh && !stepped.onSteepGround) {
      solver.StayOnGround(stepped, lift);
      return {stepped.end, stepped.flags};
    }
  }
  auto walked = solver.Run(p, motion, 0);
  solver.StayOnGround(walked, lift);
  return {walked.end, walked.flags};
}

}  // namespace fl
