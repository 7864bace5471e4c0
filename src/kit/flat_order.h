#pragma once
// Where the flat's parts of the game scene come in the build order: the flat first, so that
// everything else stands in it; the player after the heads-up display, which carries its
// crosshair.
namespace fl::flat {

inline constexpr int kFlatOrder = 1;
inline constexpr int kPlayerOrder = 12;

}  // namespace fl::flat
