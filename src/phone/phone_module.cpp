// Every component class of the phone module, in one list for the reflection registry.
#include "phone/phone_module.h"
#include "kit/messages.h"
#include "kit/services/modal_screens.h"
#include "phone/app_launch_phone.h"
#include "phone/call_numbers.h"
#include "phone/message_box.h"
#include "phone/message_text_update.h"
#include "phone/messages.h"
#include "phone/phone.h"
#include "phone/phone_tween.h"
#include "phone/scroll_top_on_show.h"
#include "phone/unlock_phone.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterPhoneClasses() {
  FL_CLASS(AppLaunchPhone);
  FL_CLASS(CallNumbers);
  FL_CLASS(MessageBox);
  FL_CLASS(MessageTextUpdate);
  FL_CLASS(Messages);
  FL_CLASS(Phone);
  FL_CLASS(PhoneTween);
  FL_CLASS(ScrollTopOnShow);
  FL_CLASS(UnlockPhone);
}

namespace {

// The phone comes first of all that escape closes.
void RegisterPhoneScreens() {
  RegisterModalScreen(
      {.name = "_PhoneObject", .key = key::kPhone, .escape = msg::kOnClose, .precedence = 0, .mode = InputMode::Phone});
}

}  // namespace

Module PhoneModule() { return {"phone", RegisterPhoneClasses, {phone::kPhonePart}, nullptr, RegisterPhoneScreens}; }

}  // namespace fl
