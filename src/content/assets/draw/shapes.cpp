/*
 * Samples circles, stars, Bezier curves and a heart into point lists. The callers hand them to
 * Polygon or Stroke, which join neighbouring points with straight segments, so the step count sets
 * how smooth a curve looks.
 */
#include "content/assets/draw/shapes.h"

namespace fl::assets {

std::vector<V2> RegularPoints(V2 centre, float radius, int sides, float rotation) {
  std::vector<V2> pts;
  for (int i = 0; i < sides; ++i) pts.push_back(Polar(centre, radius, rotation + 2 * kPi * i / sides));
  return pts;
}

std::vector<V2> StarPoints(V2 centre, float outer, float inner, int tips, float rotation) {
  std::vector<V2> pts;
  for (int i = 0; i < tips * 2; ++i) {
    pts.push_back(Polar(centre, i % 2 == 0 ? outer : inner, rotation + kPi * i / tips));
  }
  return pts;
}

std::vector<V2> QuadPoints(V2 a, V2 b, V2 c, int steps) {
  std::vector<V2> pts;
  // The bound is inclusive, so steps + 1 points come out and both ends are hit exactly.
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps, u = 1 - t;
    pts.push_back(a * (u * u) + b * (2 * u * t) + c * (t * t));
  }
  return pts;
}

std::vector<V2> CubicPoints(V2 a, V2 b, V2 c, V2 d, int steps) {
  std::vector<V2> pts;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps, u = 1 - t;
    pts.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
  }
  return pts;
}

Polygon SectorShape(V2 centre, float radius, float a0, float a1) {
  std::vector<V2> pts{centre};
  // About one rim point per 0.1 radian: a quarter turn (1.571) gives 15 steps, so 16 rim points
  // plus the centre.
  const int steps = std::max(2, static_cast<int>((a1 - a0) / 0.1f));
  for (int i = 0; i <= steps; ++i) pts.push_back(Polar(centre, radius, a0 + (a1 - a0) * i / steps));
  return Polygon{std::move(pts)};
}

Polygon HeartShape(V2 c, float size) {
  std::vector<V2> pts;
  constexpr int kSteps = 48;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * kPi * i / kSteps;
    const float s = std::sin(t);
    const float x = 16 * s * s * s;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve runs from y = -17 to about 12, so adding 2.5 centres it on c; subtracting turns it
    // upright, since y points down.
    pts.push_back({c.x + x * size / 16.0f, c.y - (y + 2.5f) * size / 16.0f});
  }
  return Polygon{std::move(pts)};
}

}  // namespace fl::assets
