/*
 * Turns an image's rectangle, sprite proportions and fill settings into triangles with matching
 * texture coordinates. Geometry first shrinks the rectangle if the aspect is kept, then emits a
 * whole quad, a cut quad or a fan around the centre. Cutting positions and coordinates by the same
 * share reveals the picture instead of squeezing it.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflection.h"

namespace fl {
namespace {

void Quad(ImageGeometry& out, const Vec2& min, const Vec2& max, const Vec2& uvMin, const Vec2& uvMax) {
  // uv y runs down the picture, local y runs up.
  const Vec2 p[4] = {{min.x, max.y}, max, {max.x, min.y}, min};
  const Vec2 t[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  for (int i : {0, 1, 2, 0, 2, 3}) {
    out.positions.push_back(p[i]);
    out.uvs.push_back(t[i]);
  }
  // True only when these are the sole six corners in the list; the radial fan leaves it false.
  out.quad = out.positions.size() == 6;
}

// A point on the edge of the unit square [-1, 1]^2 in the direction of angle a (radians).
Vec2 SquareEdge(float a) {
  const Vec2 d{std::cos(a), std::sin(a)};
  // Dividing by the larger component pushes the point out to the square: 45 degrees gives (0.707,
  // 0.707), then (1, 1). That component is at least about 0.7, so it is never zero.
  const float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return d / m;
}

// Builds a fan from the centre, one triangle per pair of neighbouring angles. A clockwise quarter
// from the bottom uses -90, -135 and -180 degrees: two triangles that meet at the bottom left
// corner.
void Radial(ImageGeometry& out, const CanvasRect& r, float amount, int origin, bool clockwise) {
  constexpr float kPi = 3.14159265358979f;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
  // Steps at every corner the sweep passes, so the edge stays on the square.
  std::vector<float> angles{start};
  const float step = kPi / 2;
  // Corners lie at 45 degrees plus multiples of 90; this finds the first one from start in the
  // direction of the sweep.
  const float firstCorner = clockwise ? std::floor((start - kPi / 4) / step) * step + kPi / 4
                                      : std::ceil((start - kPi / 4) / step) * step + kPi / 4;
  for (float a = firstCorner;; a += clockwise ? -step : step) {
    if (clockwise ? a <= start + sweep : a >= start + sweep) break;
    angles.push_back(a);
  }
  angles.push_back(start + sweep);
  const Vec2 centre = r.centre();
  const Vec2 half = r.size() * 0.5f;
  auto place = [&](const Vec2& unit) { return centre + unit * half; };
  auto uv = [&](const Vec2& unit) { return Vec2(unit.x * 0.5f + 0.5f, 0.5f - unit.y * 0.5f); };
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vec2 a = SquareEdge(angles[i]), b = SquareEdge(angles[i + 1]);
    for (const Vec2& unit : {Vec2(0, 0), a, b}) {
      out.positions.push_back(place(unit));
      out.uvs.push_back(uv(unit));
    }
  }
}

CanvasRect FitAspect(const CanvasRect& r, float aspect) {
  const Vec2 size = r.size();
  if (aspect <= 0 || size.x <= 0 || size.y <= 0) return r;
  Vec2 fitted = size;
  // Trims the side that is too long: 200 x 100 at aspect 1 becomes 100 x 100 about the same
  // centre.
  if (size.x / size.y > aspect) {
    fitted.x = size.y * aspect;
  } else {
    fitted.y = size.x / aspect;
  }
  const Vec2 c = r.centre();
  return {c - fitted * 0.5f, c + fitted * 0.5f};
}

}  // namespace

// A found sprite clears the report, so a later unknown name is logged again.
void Image::SetSprite(std::string_view name) {
  sprite = Sprite::FindByName(name);
  missing_ = sprite == nullptr;
  if (missing_) {
    ReportOnce("there is no sprite named " + std::string(name));
  } else {
    ClearReport();
  }
}

void Image::SetFillAmount(float amount) { fillAmount = std::isfinite(amount) ? Clamp01(amount) : 0.0f; }

void Image::Geometry(const CanvasRect& rect, ImageGeometry& out) const {
  out.Clear();
  CanvasRect r = rect;
  if (preserveAspect && sprite && sprite->height() > 0) {
    r = FitAspect(r, static_cast<float>(sprite->width()) / static_cast<float>(sprite->height()));
  }
  // Checked again because fillAmount is public and can be set without SetFillAmount.
  const float amount = std::isfinite(fillAmount) ? Clamp01(fillAmount) : 0.0f;
  // A full fill takes this path for every method, so it is a plain quad even when radial.
  if (type == ImageType::Simple || amount >= 1) {
    Quad(out, r.min, r.max, {0, 0}, {1, 1});
    return;
  }
  if (amount <= 0) return;
  const Vec2 size = r.size();
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == 1) {
        Quad(out, {r.max.x - size.x * amount, r.min.y}, r.max, {1 - amount, 0}, {1, 1});
      } else {
        Quad(out, r.min, {r.min.x + size.x * amount, r.max.y}, {0, 0}, {amount, 1});
      }
      break;
    case FillMethod::Vertical:
      if (fillOrigin == 1) {
        Quad(out, {r.min.x, r.max.y - size.y * amount}, r.max, {0, 0}, {1, amount});
      } else {
        // Picture coordinates run downwards, so a quarter filled from the bottom shows v from 0.75
        // to 1.
        Quad(out, r.min, {r.max.x, r.min.y + size.y * amount}, {0, 1 - amount}, {1, 1});
      }
      break;
    case FillMethod::Radial360: Radial(out, r, amount, fillOrigin, fillClockwise); break;
  }
}

}  // namespace fl

using fl::Image;

FL_REGISTER(Image) {
  c.Base<fl::Graphic>();
  FL_FIELD(sprite);
  // Goes through the setter, so values written by reflection are clamped too.
  c.Property(
      "fillAmount", [](const Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.SetFillAmount(v); });
  FL_FIELD(fillOrigin);
  FL_FIELD(fillClockwise);
  FL_FIELD(preserveAspect);
}
