/*
 * Keeps one table of layer names for the whole program, indexed by layer number, and answers name
 * and mask lookups from it.
 */
#include "platform/physics/layers.h"

#include <array>

namespace fl {
namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[kDefaultLayer] = "Default";
    n[kIgnoreRaycastLayer] = "Ignore Raycast";
    n[kUILayer] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerFromName(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // When two layers share a name, the lower number wins.
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string_view LayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[layer] = std::move(name);
}

uint32_t LayerMaskOf(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // An unknown name yields -1, whose bit is 0. With the initial names, "Default" and "UI" give 1 |
  // 32 = 33.
  for (const std::string_view name : names) mask |= LayerBit(LayerFromName(name));
  return mask;
}

}  // namespace fl
