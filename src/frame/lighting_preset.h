#pragma once
// The colours of a day: a gradient for the ambient light and one for the sun, over the day from
// midnight (0) to midnight (1). A preset is shared by name, like any asset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace fl {

struct GradientKey {
  float time = 0;  // 0..1
  Color color;
};

// Colours blended in a straight line between keys; before the first key and after the last the
// end colours hold.
class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<GradientKey> keys);
  Color Evaluate(float t) const;
  const std::vector<GradientKey>& keys() const { return keys_; }

 private:
  std::vector<GradientKey> keys_;  // by time
};

class LightingPreset {
 public:
  LightingPreset(std::string name, Gradient ambient, Gradient directional);

  const std::string& name() const { return name_; }
  Gradient AmbientColor;
  Gradient DirectionalColor;

  // Adds a preset under its name (a name already taken is given the new colours) and returns it.
  static LightingPreset* Register(std::string name, Gradient ambient, Gradient directional);
  static LightingPreset* FindByName(std::string_view name);

 private:
  std::string name_;
};

}  // namespace fl
