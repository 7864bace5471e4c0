#pragma once
// Composites: several controls read as one value. "2DVector" builds a vector from up, down, left
// and right; "1DAxis" a number from negative and positive.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_control.h"

namespace fl {

class InputDevices;

enum class CompositeKind { Vector2D, Axis1D };

// How a 2D composite turns its parts into a vector: DigitalNormalized (pressed or not, the
// vector scaled to length 1), Digital (pressed or not), Analog (each part's value as it is).
enum class Vector2DMode { DigitalNormalized = 0, Digital = 1, Analog = 2 };

// Which side of a 1D composite speaks when both or neither part is actuated.
enum class SideWins { Neither = 0, Positive = 1, Negative = 2 };

struct CompositePart {
  std::string role;  // "up", "negative", ...
  std::optional<ControlRef> control;
  bool active = true;  // outside the binding mask reads as released
};

struct Composite {
  CompositeKind kind = CompositeKind::Vector2D;
  Vector2DMode mode = Vector2DMode::DigitalNormalized;
  SideWins sideWins = SideWins::Neither;
  std::vector<CompositePart> parts;

  // "2DVector", "2DVector(mode=2)", "1DAxis(whichSideWins=1)"; nullopt when unknown.
  static std::optional<Composite> Parse(std::string_view text);
  // The role names this kind takes.
  bool TakesRole(std::string_view role) const;
  ControlKind valueKind() const { return kind == CompositeKind::Vector2D ? ControlKind::Vector2 : ControlKind::Axis; }
  bool relative() const;
  Vec2 Read(const InputDevices& devices, bool withTaps) const;
};

}  // namespace fl
