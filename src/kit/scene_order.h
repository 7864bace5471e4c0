#pragma once
// The order in which the parts of the game scene are built: what others refer to comes first.
namespace fl::order {

inline constexpr int kRoom = 0;
inline constexpr int kSound = 5;
inline constexpr int kLanguage = 6;
inline constexpr int kHud = 10;
inline constexpr int kNeeds = 20;
inline constexpr int kAlerts = 30;
inline constexpr int kPause = 40;
inline constexpr int kInput = 50;

}  // namespace fl::order
