#pragma once
// A small software rasteriser: shapes are painted by their signed distance, so every edge gets
// the same soft one-pixel anti-aliasing at any size. Colour is kept premultiplied in floats and
// converted to straight 8-bit RGBA at the end.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "content/assets/assets.h"
#include "content/assets/draw/paint.h"
#include "content/assets/draw/shapes.h"

namespace fl::assets {

class Canvas {
 public:
  // unit: pixels per drawing unit, so a design in 0..1 units fills a canvas of that many pixels.
  Canvas(int width, int height, float unit);
  explicit Canvas(int size) : Canvas(size, size, static_cast<float>(size)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  float Unit() const { return unit_; }
  // Size in drawing units.
  float UnitsWide() const { return width_ / unit_; }
  float UnitsHigh() const { return height_ / unit_; }

  // softPx widens the edge ramp beyond one pixel: for glows and shadows. The box is walked in
  // small tiles, and a tile whose centre is far from the edge is skipped or filled whole; the
  // margin is generous because some distances (ellipses, skylines) are estimates.
  template <class S>
  void Fill(const S& shape, const Paint& paint, float softPx = 1.0f, float opacity = 1.0f) {
    const Box b = shape.Bounds();
    const float pad = softPx + 1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 * unit_ - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0 * unit_ - pad)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1 * unit_ + pad)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(b.y1 * unit_ + pad)));
    const float inv = 1.0f / unit_;
    const float sure = 2.0f * (kTile * 0.7072f + softPx) + 4.0f;
    for (int ty = y0; ty < y1; ty += kTile) {
      for (int tx = x0; tx < x1; tx += kTile) {
        const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
        const V2 centre{(tx + ex) * 0.5f * inv, (ty + ey) * 0.5f * inv};
        const float d = shape.Distance(centre) * unit_;
        if (d > sure) continue;
        const bool inside = d < -sure;
        for (int y = ty; y < ey; ++y) {
          for (int x = tx; x < ex; ++x) {
            const V2 p{(x + 0.5f) * inv, (y + 0.5f) * inv};
            const float t = inside ? 1.0f : Coverage(shape.Distance(p) * unit_, softPx);
            if (t <= 0) continue;
            Blend(static_cast<size_t>(y) * width_ + x, paint.At(p), t * opacity);
          }
        }
      }
    }
  }
  template <class S>
  void Fill(const S& shape, Rgba colour, float softPx = 1.0f, float opacity = 1.0f) {
    Fill(shape, Solid(colour), softPx, opacity);
  }

  // A soft dark copy of the shape, offset: drawn before the shape itself.
  template <class S>
  void Shadow(const S& shape, V2 offset, float blurPx, float opacity) {
    Fill(Shift{shape, offset}, Solid(Hex(0x000000)), blurPx, opacity);
  }

  // Covers the whole canvas with f(point in units), e.g. a background.
  template <class F>
  requires std::is_invocable_r_v<Rgba, F, V2>
  void Cover(F&& f) {
    const float inv = 1.0f / unit_;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Blend(static_cast<size_t>(y) * width_ + x, f(V2{(x + 0.5f) * inv, (y + 0.5f) * inv}), 1.0f);
      }
    }
  }
  void Cover(const Paint& paint) {
    Cover([&](V2 p) { return paint.At(p); });
  }

  ImageData Image() const;

 private:
  static constexpr int kTile = 8;

  static float Coverage(float distancePx, float softPx) {
    float t = std::clamp(0.5f - distancePx / softPx, 0.0f, 1.0f);
    if (softPx > 1.5f) t = t * t * (3 - 2 * t);
    return t;
  }

  void Blend(size_t pixel, const Rgba& c, float coverage) {
    float* d = &px_[pixel * 4];
    const float a = c.a * coverage;
    const float keep = 1.0f - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
  }

  int width_, height_;
  float unit_;
  std::vector<float> px_;
};

}  // namespace fl::assets
