/*
 * Keeps a message's state in the preferences under its object's name and draws the box from there:
 * no entry hides it, the read flag gives normal type, another value bold.
 */
#include "phone/message_box.h"

#include "kit/pref_keys.h"
#include "phone/messages.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/ui/label.h"

namespace fl {

void MessageBox::ReadMessage() {
  // Stored before the two calls below, because both read the state back from the preferences.
  Prefs().SetString(object().name(), keys::kFlagReaded);
  CheckRead();
  if (Messages* messages = Messages::Instance()) messages->CheckNewMessages();
}

void MessageBox::CheckRead() {
  const PrefStore& store = Prefs();
  if (store.HasKey(object().name())) {
    SetBold(!keys::FlagIs(store, object().name(), keys::kFlagReaded));
    return;
  }
  SetBold(true);
  // Runs from OnEnable too, so activating a box without an entry hides it again; the entry has to
  // be written first.
  object().SetActive(false);
}

void MessageBox::SetBold(bool bold) const {
  const FontStyle style = bold ? FontStyle::Bold : FontStyle::Normal;
  if (messageText) messageText->fontStyle = style;
  if (nameText) nameText->fontStyle = style;
}

}  // namespace fl

using fl::MessageBox;

FL_REGISTER(MessageBox) {
  FL_FIELD(messageText);
  FL_FIELD(nameText);
  FL_OP(ReadMessage);
  FL_OP(CheckRead);
}
