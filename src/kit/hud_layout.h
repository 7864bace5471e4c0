#pragma once
// Where the heads-up display's column of round buttons (the phone, the tools) stands on the right
// edge: in the middle of a landscape screen; lower on a phone held upright, where the middle of
// the right edge is where the room's wall clock shows and the right thumb rests lower anyway.
namespace fl {

inline constexpr float kHudButtonsUprightAt = 0.3f;  // of the screen's height, from the bottom

}  // namespace fl
