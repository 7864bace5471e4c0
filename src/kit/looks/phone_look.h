#pragma once
// The look of the phone that its apps share, whichever subsystem builds them: the colours of its
// body, home and lock screens and app screens, and an app screen with its header and back button.
#include "kit/builder.h"

namespace fl::phone {

inline constexpr Color kBody = Color::FromBytes(14, 16, 22);
inline constexpr Color kHome = Color::FromBytes(30, 42, 84);
inline constexpr Color kLock = Color::FromBytes(18, 24, 52);
inline constexpr Color kApp = Color::FromBytes(244, 245, 249);
inline constexpr Color kAppText = Color::FromBytes(28, 32, 44);
inline constexpr Color kAppTextDim = Color::FromBytes(110, 118, 134);
inline constexpr Color kCard = Color::FromBytes(255, 255, 255);
inline constexpr float kHeaderHeight = 96;

// The area of an app screen below its header, where the app's own content goes.
Ui AppScreen(Ui apps, const char* name, const LocalText& title, Color accent);

}  // namespace fl::phone
