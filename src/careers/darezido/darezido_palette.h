#pragma once
// The streaming platform's colours, shared by its pages and its stream screen.
#include "kit/desktop_apps.h"
#include "platform/core/math.h"

namespace fl {

inline constexpr Color kChannelAccent = desktop::kDarEzidoApp.accent;
inline constexpr Color kChannelDark = Color::FromBytes(24, 20, 36);
inline constexpr Color kChannelPanel = Color::FromBytes(40, 34, 58);
inline constexpr Color kChannelInk{1, 1, 1, 1};
inline constexpr Color kChannelInkDim = Color::FromBytes(180, 170, 206);

}  // namespace fl
