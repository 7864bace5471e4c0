#pragma once
// Signed-distance shapes for the sprite rasteriser. Distances are in drawing units, negative
// inside; y points down, angles turn from +x towards +y (clockwise on screen).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace fl::assets {

using V2 = glm::vec2;

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline Box Unite(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
inline Box Grow(const Box& b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }
inline Box BoxAround(V2 c, V2 half) { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }

inline V2 Rotate(V2 p, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
inline V2 Polar(V2 centre, float radius, float angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}
inline constexpr float kPi = std::numbers::pi_v<float>;

struct Circle {
  V2 c;
  float r;
  float Distance(V2 p) const { return glm::length(p - c) - r; }
  Box Bounds() const { return BoxAround(c, {r, r}); }
};

// Close to the true distance near the outline, which is all anti-aliasing needs; inside, never
// deeper than the smaller radius, as the true distance.
struct Ellipse {
  V2 c;
  V2 r;
  float angle = 0;
  float Distance(V2 p) const {
    const V2 q = Rotate(p - c, -angle);
    const V2 u = q / r;
    const float k = glm::length(u);
    const float g = glm::length(q / (r * r));
    const float deepest = -std::min(r.x, r.y);
    if (g < 1e-6f) return deepest;
    return std::max(k * (k - 1.0f) / g, deepest);
  }
  Box Bounds() const {
    const float m = std::max(r.x, r.y);
    return BoxAround(c, {m, m});
  }
};

struct RoundRect {
  V2 c;
  V2 half;
  float radius = 0;
  float angle = 0;
  float Distance(V2 p) const {
    const V2 q = glm::abs(Rotate(p - c, -angle)) - half + V2(radius);
    return glm::length(glm::max(q, V2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  }
  Box Bounds() const {
    if (angle == 0) return BoxAround(c, half);
    const float m = glm::length(half);
    return BoxAround(c, {m, m});
  }
};

inline RoundRect RectFrom(float x0, float y0, float x1, float y1, float radius = 0) {
  return {{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}, radius};
}

// A line with round ends.
struct Capsule {
  V2 a, b;
  float r;
  float Distance(V2 p) const {
    const V2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - r;
  }
  Box Bounds() const {
    return Grow({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, r);
  }
};

struct Polygon {
  std::vector<V2> pts;
  float Distance(V2 p) const {
    float d = glm::dot(p - pts[0], p - pts[0]);
    float s = 1;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
      const V2 e = pts[j] - pts[i];
      const V2 w = p - pts[i];
      const V2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  }
  Box Bounds() const {
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const V2& q : pts) b = Unite(b, {q.x, q.y, q.x, q.y});
    return b;
  }
};

// An open polyline drawn with a round pen.
struct Stroke {
  std::vector<V2> pts;
  float r;
  float Distance(V2 p) const {
    float d = glm::length(p - pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, Capsule{pts[i - 1], pts[i], 0}.Distance(p));
    return d - r;
  }
  Box Bounds() const { return Grow(Polygon{pts}.Bounds(), r); }
};

struct Ring {
  V2 c;
  float r;
  float halfWidth;
  float Distance(V2 p) const { return std::abs(glm::length(p - c) - r) - halfWidth; }
  Box Bounds() const { return BoxAround(c, V2(r + halfWidth)); }
};

// A circular arc from angle a0 to a1 (a1 > a0, radians) with round ends.
struct Arc {
  V2 c;
  float r;
  float a0, a1;
  float halfWidth;
  float Distance(V2 p) const {
    const V2 q = p - c;
    float t = std::atan2(q.y, q.x);
    while (t < a0) t += 2 * kPi;
    if (t <= a1) return std::abs(glm::length(q) - r) - halfWidth;
    const float e0 = glm::length(p - Polar(c, r, a0));
    const float e1 = glm::length(p - Polar(c, r, a1));
    return std::min(e0, e1) - halfWidth;
  }
  Box Bounds() const { return BoxAround(c, V2(r + halfWidth)); }
};

// The region below a curve y = height(x), down to bottom: skylines, hills and waves. The curve is
// sampled once, so a long outline costs the same as a short one.
struct Skyline {
  float x0, x1, bottom;
  std::vector<float> heights;  // evenly spaced from x0 to x1
  float Distance(V2 p) const {
    const float t = std::clamp((p.x - x0) / (x1 - x0), 0.0f, 1.0f) * static_cast<float>(heights.size() - 1);
    const size_t i = std::min(static_cast<size_t>(t), heights.size() - 2);
    const float f = t - static_cast<float>(i);
    const float h = heights[i] + (heights[i + 1] - heights[i]) * f;
    const float slope = (heights[i + 1] - heights[i]) * static_cast<float>(heights.size() - 1) / (x1 - x0);
    return std::max((h - p.y) / std::sqrt(1.0f + slope * slope), p.y - bottom);
  }
  Box Bounds() const {
    float top = bottom;
    for (const float h : heights) top = std::min(top, h);
    return {x0, top, x1, bottom};
  }
};

template <class H>
Skyline SkylineOf(float x0, float x1, float bottom, H&& height, int samples = 256) {
  Skyline s{x0, x1, bottom, {}};
  for (int i = 0; i < samples; ++i) s.heights.push_back(height(x0 + (x1 - x0) * i / (samples - 1)));
  return s;
}

template <class A, class B>
struct Union {
  A a;
  B b;
  float Distance(V2 p) const { return std::min(a.Distance(p), b.Distance(p)); }
  Box Bounds() const { return Unite(a.Bounds(), b.Bounds()); }
};
template <class A, class B>
Union(A, B) -> Union<A, B>;

template <class A, class B>
struct Cut {  // a with b taken away
  A a;
  B b;
  float Distance(V2 p) const { return std::max(a.Distance(p), -b.Distance(p)); }
  Box Bounds() const { return a.Bounds(); }
};
template <class A, class B>
Cut(A, B) -> Cut<A, B>;

template <class A, class B>
struct Meet {  // where a and b overlap
  A a;
  B b;
  float Distance(V2 p) const { return std::max(a.Distance(p), b.Distance(p)); }
  Box Bounds() const {
    const Box x = a.Bounds(), y = b.Bounds();
    return {std::max(x.x0, y.x0), std::max(x.y0, y.y0), std::min(x.x1, y.x1), std::min(x.y1, y.y1)};
  }
};
template <class A, class B>
Meet(A, B) -> Meet<A, B>;

template <class A>
struct Outline {  // a band of the given half width along a's edge
  A a;
  float halfWidth;
  float Distance(V2 p) const { return std::abs(a.Distance(p)) - halfWidth; }
  Box Bounds() const { return Grow(a.Bounds(), halfWidth); }
};
template <class A>
Outline(A, float) -> Outline<A>;

template <class A>
struct Inflate {  // a grown (or shrunk, when negative) by the given amount
  A a;
  float by;
  float Distance(V2 p) const { return a.Distance(p) - by; }
  Box Bounds() const { return Grow(a.Bounds(), std::max(by, 0.0f)); }
};
template <class A>
Inflate(A, float) -> Inflate<A>;

template <class A>
struct Shift {
  A a;
  V2 by;
  float Distance(V2 p) const { return a.Distance(p - by); }
  Box Bounds() const {
    const Box b = a.Bounds();
    return {b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y};
  }
};
template <class A>
Shift(A, V2) -> Shift<A>;

template <class A>
struct Turn {  // a rotated about pivot
  A a;
  V2 pivot;
  float angle;
  float Distance(V2 p) const { return a.Distance(pivot + Rotate(p - pivot, -angle)); }
  Box Bounds() const {
    const Box b = a.Bounds();
    Box out{1e9f, 1e9f, -1e9f, -1e9f};
    for (const V2 q : {V2(b.x0, b.y0), V2(b.x1, b.y0), V2(b.x0, b.y1), V2(b.x1, b.y1)}) {
      const V2 r = pivot + Rotate(q - pivot, angle);
      out = Unite(out, {r.x, r.y, r.x, r.y});
    }
    return out;
  }
};
template <class A>
Turn(A, V2, float) -> Turn<A>;

// Point lists for the polygon shapes.
std::vector<V2> RegularPoints(V2 centre, float radius, int sides, float rotation);
std::vector<V2> StarPoints(V2 centre, float outer, float inner, int tips, float rotation);
// A smooth curve through quadratic Bezier control points a, b, c.
std::vector<V2> QuadPoints(V2 a, V2 b, V2 c, int steps = 16);
std::vector<V2> CubicPoints(V2 a, V2 b, V2 c, V2 d, int steps = 20);
// A filled pie slice from angle a0 to a1.
Polygon SectorShape(V2 centre, float radius, float a0, float a1);
// The heart most icons use, centred on c, width about 2 * size.
Polygon HeartShape(V2 c, float size);

}  // namespace fl::assets
