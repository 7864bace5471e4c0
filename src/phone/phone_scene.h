#pragma once
// The phone's part of the game scene: the phone panel with its lock screen, home screen and app
// screens, the phone button and the first-message tip on the heads-up display.
#include "kit/builder.h"
#include "kit/looks/phone_look.h"

namespace fl {

class Messages;
class SceneParts;

namespace phone {

// The dial pad app.
void BuildDialer(Ui content);
// The message list inside the messages app; the list manager lives on `holder`, which stays
// active while the phone is put away.
Messages& BuildMessagesApp(Ui content, Ui holder);
// The one-time tip beside the phone button, and the new-message dot on it.
void BuildMessageNotices(Ui userInterface, Ui phoneButton, Messages& messages);

}  // namespace phone
}  // namespace fl
