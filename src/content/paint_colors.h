#pragma once
// The wall paints, in the order of the colour picker: the roller and every paintable wall index
// the same table. The first stands for each wall's own colour as the flat was built (so a new game
// looks as it was built); on the roller it shows as the flat's warm white. A coat of any of them
// costs the same: the wall charges it, the picker states it.
#include <array>

#include "platform/core/math.h"

namespace fl::paint {

inline constexpr std::array<Color, 8> kColors = {
    Color::FromBytes(246, 238, 226),  // warm white
    Color::FromBytes(176, 196, 170),  // sage
    Color::FromBytes(168, 198, 226),  // sky
    Color::FromBytes(238, 192, 180),  // blush
    Color::FromBytes(246, 222, 150),  // butter
    Color::FromBytes(200, 186, 226),  // lavender
    Color::FromBytes(170, 222, 204),  // mint
    Color::FromBytes(128, 140, 158),  // slate
};

inline constexpr float kCoatPrice = 5;  // dollars

}  // namespace fl::paint
