/*
 * Blends colours along sorted keys and keeps named presets in one table for the whole program. The
 * table owns the presets; callers hold plain pointers into it.
 */
#include "frame/lighting_preset.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace fl {
namespace {

std::map<std::string, std::unique_ptr<LightingPreset>, std::less<>>& Presets() {
  // Built on first use; the transparent comparison lets FindByName search by string_view without
  // making a string.
  static std::map<std::string, std::unique_ptr<LightingPreset>, std::less<>> presets;
  return presets;
}

}  // namespace

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep the order they were given in.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
  if (keys_.empty()) return {1, 1, 1, 1};
  // A time that is not a number would slip past both comparisons, so it takes the first colour
  // here.
  if (!std::isfinite(t) || t <= keys_.front().time) return keys_.front().color;
  if (t >= keys_.back().time) return keys_.back().color;
  // The first key later than t. The two returns above ensure it exists and has a key before it:
  // with keys at 0.25 and 0.75, t = 0.5 blends them half and half.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                     [](float value, const GradientKey& key) { return value < key.time; });
  const GradientKey& b = *next;
  const GradientKey& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
}

LightingPreset::LightingPreset(std::string name, Gradient ambient, Gradient directional)
    : AmbientColor(std::move(ambient)), DirectionalColor(std::move(directional)), name_(std::move(name)) {}

LightingPreset* LightingPreset::Register(std::string name, Gradient ambient, Gradient directional) {
  auto& slot = Presets()[name];
  if (slot) {
    // Changed in place, so pointers handed out earlier stay good and see the new colours.
    slot->AmbientColor = std::move(ambient);
    slot->DirectionalColor = std::move(directional);
  } else {
    slot = std::make_unique<LightingPreset>(name, std::move(ambient), std::move(directional));
  }
  return slot.get();
}

LightingPreset* LightingPreset::FindByName(std::string_view name) {
  const auto it = Presets().find(name);
  return it == Presets().end() ? nullptr : it->second.get();
}

}  // namespace fl
