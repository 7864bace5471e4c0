/*
 * Named colours fixed at compile time and shared by whatever draws the interface; TextStyle, for
 * one, starts from kText. Most are opaque byte triples, and a fourth byte sets the alpha.
 */
#pragma once
// The colours of the interface: dark glassy panels, one warm accent, a colour per need.
#include "platform/core/math.h"

namespace fl::palette {

// Alpha 214 of 255 is about 84% opaque, so a little of what lies behind shows through.
inline constexpr Color kPanel = Color::FromBytes(20, 23, 31, 214);
inline constexpr Color kPanelSolid = Color::FromBytes(24, 28, 38);
inline constexpr Color kTrack = Color::FromBytes(255, 255, 255, 36);
inline constexpr Color kText = Color::FromBytes(242, 244, 248);
inline constexpr Color kTextDim = Color::FromBytes(170, 178, 194);
inline constexpr Color kAccent = Color::FromBytes(255, 149, 64);
inline constexpr Color kButton = Color::FromBytes(46, 52, 68);
inline constexpr Color kDanger = Color::FromBytes(200, 70, 70);
inline constexpr Color kClear = Color(0, 0, 0, 0);

inline constexpr Color kHunger = Color::FromBytes(255, 138, 61);
inline constexpr Color kToilet = Color::FromBytes(246, 205, 60);
inline constexpr Color kSleep = Color::FromBytes(122, 120, 255);
inline constexpr Color kShower = Color::FromBytes(64, 196, 240);
inline constexpr Color kExperience = Color::FromBytes(120, 220, 120);

}  // namespace fl::palette
