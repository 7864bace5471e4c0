// The messages app: the five messages, newest at the top, in a list that scrolls; and on the
// heads-up display the new-message dot and the tip that comes with the first message.
#include <string>

#include "content/messages_strings.h"
#include "kit/text_styles.h"
#include "phone/message_box.h"
#include "phone/message_text_update.h"
#include "phone/messages.h"
#include "phone/phone_scene.h"
#include "phone/scroll_top_on_show.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout.h"

namespace fl::phone {
namespace {

constexpr float kMessageBoxHeight = 270;
constexpr Color kTipColor = Color::FromBytes(26, 30, 42, 240);

// The id becomes the object's name, and that name does double duty: Messages::BoxOf finds the box
// by it, and the message's state is stored under it. Renaming the object would cut it off from
// both.
SceneObject& BuildMessageBox(Ui list, size_t id) {
  const MessageText& message = kMessageTexts[id];
  Ui box = list.Child(std::to_string(id)).Size(0, kMessageBoxHeight).Button(kCard, Feedback::SoundOnly);
  box.Child("Stripe").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(6, 0).Box(palette::kAccent).Passive();
  Ui sender = box.Child("Sender").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(4, -14).Size(-44, 40);
  sender.Text(message.sender, style::kBodyLarge.Bold().Left().In(kAppText));
  // With a box 270 high, the body is 270 - 76 = 194 high and starts 60 below the top, just under
  // the sender, which ends at 14 + 40 = 54. That leaves 16 free at the bottom.
  Ui body = box.Child("Text").Anchors({0, 0}, {1, 1}).Pivot(0.5f, 1).At(4, -60).Size(-44, -76);
  body.Text(message.body, style::kCaptionPlus.Bold().TopLeft().In(kAppText));
  body.label().bestFit = true;
  body.label().minFontSize = 16;
  box.Add<MessageBox>([&](MessageBox& m) {
    m.messageText = &body.label();
    m.nameText = &sender.label();
  });
  // The method is looked up by its text name, so this string has to match the operation registered
  // for MessageBox.
  box.Calls(box.object(), "ReadMessage");
  return box.object();
}

}  // namespace

Messages& BuildMessagesApp(Ui content, Ui holder) {
  Ui view = content.Child("MessageList").Stretch().Box(palette::kClear);
  Ui list = view.Child("MessageContent").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 0);
  list.Add<VerticalLayout>([](VerticalLayout& l) {
    l.spacing = 14;
    l.padding = {16, 16, 16, 16};
  });
  view.Add<ScrollRect>([&](ScrollRect& s) { s.content = &list.object(); });
  view.Add<RectMask>();
  std::vector<SceneObject*> boxes(kMessageTexts.size(), nullptr);
  // Counts down so that the highest id is the first child and stands at the top, while boxes stays
  // indexed by id. Five messages are built as 4, 3, 2, 1, 0. The test comes before the decrement,
  // so the unsigned id ends the loop at zero without being used after it wraps.
  for (size_t id = kMessageTexts.size(); id-- > 0;) boxes[id] = &BuildMessageBox(list, id);
  // The parent of the content is the whole app screen, the same object BuildHome gives to the
  // app's icon. The two components go there and not on the list, since one of them switches the
  // list itself off and on.
  SceneObject* screen = content.object().parent();
  Ui(*screen).Add<MessageTextUpdate>([&](MessageTextUpdate& u) { u.scrollContent = &list.object(); });
  Ui(*screen).Add<ScrollTopOnShow>([&](ScrollTopOnShow& s) { s.rect = &list.object(); });
  return holder.Add<Messages>([&](Messages& m) {
    m.messageBoxes = boxes;
    m.NewMsgClip = AudioClip::FindByName("NewMessage");
  });
}

void BuildMessageNotices(Ui userInterface, Ui phoneButton, Messages& messages) {
  Ui dot = phoneButton.Child("NewMessageIcon").Anchor(1, 1).At(10, 10).Size(38, 38).Icon("NewMessageDot");
  dot.Active(false);
  // At the top between the needs and the alerts where the screen is wide enough; on a narrower one
  // in the bottom left corner above the joystick, clear of both.
  Ui tip = userInterface.Child("FirstMessageTip").Anchor(0.5f, 1).At(0, -28).Size(660, 210).Box(kTipColor);
  tip.Narrow([](Ui& u) { u.Anchor(0, 0).At(28, 410); });
  tip.Child("Stripe").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(8, 0).Box(palette::kAccent).Passive();
  // The text is 210 - 112 = 98 high and raised by 44, which leaves the lower part of the tip to
  // the button.
  Ui words = tip.Child("Text").Anchors({0, 0}, {1, 1}).At(4, 44).Size(-56, -112);
  words.Text(text::FirstMessageTip, style::kLabelPlus.Left());
  words.label().bestFit = true;
  words.label().minFontSize = 16;
  Ui gotIt = tip.Child("GotItButton").Anchor(1, 0).At(-20, 12).Size(170, 74).Button(palette::kAccent);
  gotIt.Caption(text::GotIt, style::kBody.Bold());
  // Stores the first message's flag as well as hiding the tip. Messages::OnEnable shows the tip
  // only while that flag is absent, so it does not return.
  gotIt.Calls(messages, &Messages::ReadedFirstMessage);
  tip.Active(false);
  messages.NewMessageIcon = &dot.object();
  messages.FirstMessageTip = &tip.object();
}

}  // namespace fl::phone
