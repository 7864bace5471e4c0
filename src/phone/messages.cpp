#include "phone/messages.h"

#include "kit/pref_keys.h"
#include "kit/services/notices.h"
#include "kit/show.h"
#include "phone/message_box.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/reflection.h"
#include "ui/audio_ui_source.h"

namespace fl {
namespace {

constexpr float kNewMessagePitch = 1.15f;
constexpr std::string_view kFirstMessage = "0";

}  // namespace

void Messages::OnEnable() {
  if (!Prefs().HasKey(keys::FirstMessage)) {
    Show(FirstMessageTip);
    SetNewMessage(std::string(kFirstMessage));
  }
  CheckNewMessages();
}

SceneObject* Messages::BoxOf(const std::string& id) const {
  for (SceneObject* box : messageBoxes) {
    if (box && box->name() == id) return box;
  }
  return nullptr;
}

void Messages::SetNewMessage(std::string _msg) {
  SceneObject* box = BoxOf(_msg);
  if (!box) return;
  Prefs().SetString(_msg, keys::kFlagNewMessage);
  box->SetActive(true);
  // A box already on screen hears no activation: it is told to show itself unread again.
  if (MessageBox* message = box->GetComponent<MessageBox>(); message && box->activeInHierarchy()) message->CheckRead();
  RaiseAlert(alert::kNewMessage);
  CheckNewMessages();
  if (AudioUISource* player = AudioUISource::Instance()) player->PlaySoundWithVolume(NewMsgClip, kNewMessagePitch, 1);
}

// The last box in list order that holds a state decides; with none, the icon stays as it is.
void Messages::CheckNewMessages() {
  const PrefStore& store = Prefs();
  for (const SceneObject* box : messageBoxes) {
    if (!box || !store.HasKey(box->name())) continue;
    SetShown(NewMessageIcon, keys::FlagIs(store, box->name(), keys::kFlagNewMessage));
  }
}

void Messages::ReadedFirstMessage() {
  Prefs().SetString(keys::FirstMessage, keys::kFlagReaded);
  Hide(FirstMessageTip);
}

}  // namespace fl

using fl::Messages;

FL_REGISTER(Messages) {
  FL_FIELD(messageBoxes);
  FL_FIELD(NewMessageIcon);
  FL_FIELD(NewMsgClip);
  FL_FIELD(FirstMessageTip);
  FL_OP(SetNewMessage);
  FL_OP(CheckNewMessages);
  FL_OP(ReadedFirstMessage);
}
