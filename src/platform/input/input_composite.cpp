/*
 * Turns composite text into settings, then several controls into one value. Parse fills in the
 * kind and its options and leaves parts empty; Read needs the parts added, and takes from each
 * role the control pushed furthest before combining the roles into a vector or a signed number in
 * x. Nothing is kept between reads, so a result depends only on the composite and the device
 * state.
 */
#include "platform/input/input_composite.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_devices.h"

namespace fl {
namespace {

constexpr float kCompositePressPoint = 0.5f;

// Both views point into the parsed text and must not outlive it.
struct Parameter {
  std::string_view key;
  std::string_view value;
};

// "name(a=1,b=2)" into the name and its parameters; false when malformed.
bool SplitComposite(std::string_view text, std::string_view& name, std::vector<Parameter>& params) {
  const size_t open = text.find('(');
  name = text.substr(0, open);
  if (open == std::string_view::npos) return true;
  if (!text.ends_with(')')) return false;
  // For "2DVector(mode=2)", open is 8 and the size 16, so the 6 characters from 9 are kept:
  // "mode=2". Spaces are not trimmed, and empty parentheses give no parameters.
  std::string_view inside = text.substr(open + 1, text.size() - open - 2);
  while (!inside.empty()) {
    const size_t comma = inside.find(',');
    const std::string_view item = inside.substr(0, comma);
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) return false;
    params.push_back({item.substr(0, equals), item.substr(equals + 1)});
    if (comma == std::string_view::npos) break;
    inside.remove_prefix(comma + 1);
  }
  return true;
}

std::optional<Vector2DMode> ModeFrom(std::string_view v) {
  if (v == "0" || v == "digitalNormalized") return Vector2DMode::DigitalNormalized;
  if (v == "1" || v == "digital") return Vector2DMode::Digital;
  if (v == "2" || v == "analog") return Vector2DMode::Analog;
  return std::nullopt;
}

std::optional<SideWins> SideFrom(std::string_view v) {
  if (v == "0" || v == "neither") return SideWins::Neither;
  if (v == "1" || v == "positive") return SideWins::Positive;
  if (v == "2" || v == "negative") return SideWins::Negative;
  return std::nullopt;
}

}  // namespace

std::optional<Composite> Composite::Parse(std::string_view text) {
  std::string_view name;
  std::vector<Parameter> params;
  if (!SplitComposite(text, name, params)) return std::nullopt;
  Composite c;
  if (name == "2DVector" || name == "Dpad") {
    c.kind = CompositeKind::Vector2D;
  } else if (name == "1DAxis" || name == "Axis") {
    c.kind = CompositeKind::Axis1D;
  } else {
    return std::nullopt;
  }
  // One unknown key or value rejects the whole text, as does an option of the other kind; a
  // repeated key takes its last value.
  for (const Parameter& p : params) {
    if (c.kind == CompositeKind::Vector2D && p.key == "mode") {
      const auto mode = ModeFrom(p.value);
      if (!mode) return std::nullopt;
      c.mode = *mode;
    } else if (c.kind == CompositeKind::Axis1D && p.key == "whichSideWins") {
      const auto side = SideFrom(p.value);
      if (!side) return std::nullopt;
      c.sideWins = *side;
    } else {
      return std::nullopt;
    }
  }
  return c;
}

bool Composite::TakesRole(std::string_view role) const {
  if (kind == CompositeKind::Vector2D) return role == "up" || role == "down" || role == "left" || role == "right";
  return role == "negative" || role == "positive";
}

bool Composite::relative() const {
  return std::any_of(parts.begin(), parts.end(),
                     [](const CompositePart& p) { return p.control && p.control->relative; });
}

Vec2 Composite::Read(const InputDevices& devices, bool withTaps) const {
  // Each role reads as its part pushed furthest, sign kept.
  const auto role = [&](std::string_view name) {
    float best = 0;
    for (const CompositePart& p : parts) {
      if (p.role != name || !p.active || !p.control) continue;
      const float v = devices.ReadFloat(*p.control, withTaps);
      // Compared by size without sign: 0.5 and -0.8 give -0.8. A tie keeps the earlier part.
      if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
  };
  if (kind == CompositeKind::Vector2D) {
    const bool digital = mode != Vector2DMode::Analog;
    const auto side = [&](std::string_view name) {
      const float v = role(name);
      // Exactly half way counts as pressed, and a negative value as released.
      return digital ? (v >= kCompositePressPoint ? 1.0f : 0.0f) : v;
    };
    Vec2 v(side("right") - side("left"), side("up") - side("down"));
    // Up and right together give (1, 1), scaled to about (0.71, 0.71). Opposite sides cancel to
    // zero, which must skip normalize, as it would divide by zero.
    if (mode == Vector2DMode::DigitalNormalized && glm::length(v) > 0) v = glm::normalize(v);
    return v;
  }
  // Parts are read with their sign, so one signed control bound to both sides passes through
  // as it is and the side rule only picks which part speaks.
  const float negative = role("negative");
  const float positive = role("positive");
  bool negativeOn = std::abs(negative) > 0;
  bool positiveOn = std::abs(positive) > 0;
  // Equal flags mean both sides or neither. With both at 1 and Negative chosen, positiveOn is
  // cleared and the result is -1; with neither, the result is 0 under every rule.
  if (negativeOn == positiveOn) {
    if (sideWins == SideWins::Neither) return Vec2(0, 0);
    if (sideWins == SideWins::Positive) negativeOn = false;
    if (sideWins == SideWins::Negative) positiveOn = false;
  }
  if (negativeOn) return Vec2(-negative, 0);
  return Vec2(positiveOn ? positive : 0, 0);
}

}  // namespace fl
