/*
 * Holds straight, not premultiplied, colours and works out the colour of a fill at a point. Canvas
 * asks Paint::At for each covered pixel and multiplies alpha in while blending. The helper
 * functions build a Paint whose points and radius share the units of the point passed to At.
 */
#pragma once
// Colours and the fills shapes are painted with: flat, linear and radial gradients.
#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

namespace fl::assets {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// Hex(0x2b2d42) gives red 43/255, green 45/255 and blue 66/255; bits above the low 24 are ignored.
constexpr Rgba Hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}
constexpr Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// t is not clamped here; Paint::At limits it to 0..1 before calling.
inline Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
// Towards white (amount > 0) or black (amount < 0).
inline Rgba Shade(Rgba c, float amount) {
  return amount >= 0 ? Mix(c, {1, 1, 1, c.a}, amount) : Mix(c, {0, 0, 0, c.a}, -amount);
}

inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};
inline constexpr Rgba kInk = Hex(0x2b2d42);  // the outline and feature colour of drawings

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Rgba c0, c1;
  glm::vec2 p0{0}, p1{0};
  float radius = 1;

  Rgba At(glm::vec2 p) const {
    switch (kind) {
      case Kind::Solid: return c0;
      case Kind::Linear: {
        const glm::vec2 d = p1 - p0;
        // Projects p onto the line from p0 to p1, giving 0 at p0 and 1 at p1. The two points must
        // differ, or this divides by zero.
        const float t = std::clamp(glm::dot(p - p0, d) / glm::dot(d, d), 0.0f, 1.0f);
        return Mix(c0, c1, t);
      }
      case Kind::Radial: return Mix(c0, c1, std::clamp(glm::length(p - p0) / radius, 0.0f, 1.0f));
    }
    return c0;
  }
};

inline Paint Solid(Rgba c) { return {Paint::Kind::Solid, c, c}; }
inline Paint Linear(glm::vec2 from, Rgba c0, glm::vec2 to, Rgba c1) { return {Paint::Kind::Linear, c0, c1, from, to}; }
inline Paint Vertical(float y0, Rgba top, float y1, Rgba bottom) { return Linear({0, y0}, top, {0, y1}, bottom); }
inline Paint Radial(glm::vec2 centre, float radius, Rgba inner, Rgba outer) {
  return {Paint::Kind::Radial, inner, outer, centre, centre, radius};
}

}  // namespace fl::assets
