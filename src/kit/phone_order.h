#pragma once
// Where the phone, the bank, the tool wheel, the position file and the chores come in the build
// order of the game scene: after the flat, the heads-up display and the pause screen they add to,
// before the input routing that is joined to them.
namespace fl::order {

inline constexpr int kPhone = 44;
inline constexpr int kBank = 45;
inline constexpr int kSelector = 46;
inline constexpr int kSave = 47;
inline constexpr int kChores = 48;  // the dirt spots and the paintable walls of the flat

}  // namespace fl::order
