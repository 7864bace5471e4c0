#pragma once
// The phone's part of the game scene: the phone panel with its lock screen, home screen and app
// screens, the phone button and the first-message tip on the heads-up display.
#include "kit/builder.h"

namespace fl {

class Messages;
class SceneParts;

namespace phone {

// The phone's look, shared by the screens of its apps.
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

// The dial pad app.
void BuildDialer(Ui content);
// The message list inside the messages app; the list manager lives on `holder`, which stays
// active while the phone is put away.
Messages& BuildMessagesApp(Ui content, Ui holder);
// The one-time tip beside the phone button, and the new-message dot on it.
void BuildMessageNotices(Ui userInterface, Ui phoneButton, Messages& messages);

}  // namespace phone
}  // namespace fl
