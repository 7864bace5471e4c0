#pragma once
// Layers: every object sits on one of 32 layers, and ray casts and the character pick the layers
// they meet with a mask of `1 << layer` bits. Layers can carry names the game chooses.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fl {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUILayer = 5;
// What a ray meets unless told otherwise: everything but "Ignore Raycast".
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// The mask bit of a layer; 0 for a number outside 0..31, so such objects meet no mask.
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

// The layer of that name, or -1 when no layer has it.
int LayerFromName(std::string_view name);
// The name of a layer, or "" when it has none (or the number is outside 0..31).
std::string_view LayerName(int layer);
// Names a layer; an empty name clears it. Numbers outside 0..31 are ignored.
void SetLayerName(int layer, std::string name);
// The mask of the named layers; names that no layer has add nothing.
uint32_t LayerMaskOf(std::initializer_list<std::string_view> names);

}  // namespace fl
