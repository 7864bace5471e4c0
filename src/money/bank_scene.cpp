// The bank in the game scene: the bank app on the phone with its deposit form, and the stacks of
// bills on the desk that grow with the balance. The desktop's task bar brings its own balance.
#include "content/bank_strings.h"
#include "kit/builder.h"
#include "kit/looks/phone_look.h"
#include "kit/scene_parts.h"
#include "money/bank_phone.h"
#include "money/money_module.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr float kCardWidth = 420;
constexpr Color kMoney = Color::FromBytes(45, 140, 100);
constexpr Color kError = Color::FromBytes(200, 60, 60);
constexpr Color kQuiet = Color::FromBytes(226, 229, 238);
constexpr Color kBankWhite{1, 1, 1, 1};

const TextStyle kCaption = style::kLabel.In(phone::kAppTextDim);
const TextStyle kLine = style::kLabelPlus.In(phone::kAppText);
const TextStyle kButtonText = style::kButton.In(kBankWhite);

// The terms as the bank keeps them: its interest in percent, then its smallest deposit.
FilledText Terms() {
  // Both numbers come from BankPhone's constants, so the printed terms follow a change there. The
  // interest is kept as a fraction and scaled for reading: 0.09 becomes 9.
  return FilledBothWays(text::DepositTerms, {SameBothWays(FormatPlain(BankPhone::kInterest * 100)),
                                             MoneyBothWays(BankPhone::kMinimumDeposit)});
}

Ui Card(Ui content, const char* name, float y, float height) {
  return content.Child(name).Anchor(0.5f, 1).At(0, y).Size(kCardWidth, height).Box(phone::kCard);
}

// A line is as wide as its card less 32 units: 388 in a card of 420, with 16 free on each side.
// Its top edge sits at y, so a line at -62 that is 80 high ends at -142.
Label& Line(Ui card, const char* name, float y, float height, const TextStyle& style) {
  return card.Child(name).Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).At(0, y).Size(-32, height).Words("", style).label();
}

void BuildBalance(Ui content, BankPhone& bank) {
  Ui card = Card(content, "BalanceCard", -24, 170);
  card.Child("Caption")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -18)
      .Size(-32, 36)
      .Text(text::BalanceCaption, kCaption);
  bank.BalanceText = &Line(card, "BalanceText", -62, 80, style::kNumber.In(phone::kAppText));
}

// The button and the card of the running deposit both hang at -226, so they would overlap if
// active together. The button starts visible and the card hidden.
void BuildDepositButton(Ui content, BankPhone& bank) {
  Ui button = content.Child("DepositButton").Anchor(0.5f, 1).At(0, -226).Size(kCardWidth, 84).Button(kMoney);
  button.Caption(text::OpenDeposit, kButtonText);
  // The form's cancel button calls this same method, so a change to Deposits reaches both buttons.
  button.Calls(bank, &BankPhone::Deposits);
  // Hung by their own top from the button's bottom edge, the terms stand 14 units below it. As a
  // child of the button they disappear with it.
  button.Child("Terms").Anchor(0.5f, 0).Pivot(0.5f, 1).At(0, -14).Size(kCardWidth, 40).Text(Terms(), kCaption);
  bank.DepositButton = &button.object();
}

void BuildRunningDeposit(Ui content, BankPhone& bank) {
  Ui card = Card(content, "ActiveDepositScreen", -226, 250);
  card.Child("Title")
      .Anchors({0, 1}, {1, 1})
      .Pivot(0.5f, 1)
      .At(0, -18)
      .Size(-32, 40)
      .Text(text::DepositRunning, style::kBodyLarge.Bold().In(kMoney));
  bank.TimeLeft = &Line(card, "TimeLeft", -70, 50, style::kButtonLarge.In(phone::kAppText));
  bank.DepositValueText = &Line(card, "DepositValueText", -130, 44, kLine);
  bank.DepositRevenueText = &Line(card, "DepositRevenueText", -180, 44, style::kLabelPlus.In(kMoney));
  card.Active(false);
  bank.ActiveDepositScreen = &card.object();
}

InputField& BuildField(Ui form) {
  Ui field = form.Child("DepositField").Anchor(0.5f, 1).At(0, -170).Size(400, 84).Box(kBankWhite);
  field.Child("Frame").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 4).Box(kMoney).Passive();
  Ui shown = field.Child("Text").Stretch(18).Words("", style::kSubheadingLarge.Regular().Left().In(phone::kAppText));
  Ui placeholder = field.Child("Placeholder")
                       .Stretch(18)
                       .Text(text::AmountPlaceholder, style::kSubheading.Regular().Left().In(phone::kAppTextDim));
  // The field keeps what the player typed, letter for letter, so that the bank either reads it as
  // the amount it says or shows the error; a filter would quietly turn "1e3" into 13.
  return field.Add<InputField>([&](InputField& f) {
    // The lambda holds shown and placeholder by reference, and both are locals of this function,
    // so it must not be kept and run after BuildField returns.
    f.textComponent = &shown.label();
    f.placeholder = &placeholder.object();
    f.contentType = ContentType::Standard;
    f.keyboardType = KeyboardType::Decimal;
  });
}

void BuildDepositForm(Ui content, BankPhone& bank) {
  Ui form = content.Child("DepositScreen").Stretch().Box(phone::kApp);
  form.Child("Title")
      .Anchor(0.5f, 1)
      .At(0, -30)
      .Size(kCardWidth, 50)
      .Text(text::NewDeposit, style::kSubheading.In(phone::kAppText));
  form.Child("Terms").Anchor(0.5f, 1).At(0, -90).Size(kCardWidth, 40).Text(Terms(), kCaption);
  InputField& field = BuildField(form);
  // Every change of the text reaches the bank through the method's name as a string, so the
  // compiler won't notice if DisableError is renamed.
  field.onValueChanged.AddBinding(bank.object(), "DisableError");
  const FilledText minimum = FilledBothWays(text::DepositErrorText, {MoneyBothWays(BankPhone::kMinimumDeposit)});
  // This message and the next one stand in the same place, so at most one may be active at a time.
  // This one names the smallest deposit, the other is for text that is no amount. Both start
  // hidden.
  Ui error = form.Child("DepositError")
                 .Anchor(0.5f, 1)
                 .At(0, -266)
                 .Size(kCardWidth, 40)
                 .Text(minimum, style::kLabel.Bold().In(kError));
  error.Active(false);
  Ui unreadable = form.Child("DepositNotANumber")
                      .Anchor(0.5f, 1)
                      .At(0, -266)
                      .Size(kCardWidth, 40)
                      .Text(text::DepositNotANumber, style::kCaption.Bold().In(kError));
  unreadable.Active(false);
  Ui confirm = form.Child("ConfirmDeposit").Anchor(0.5f, 1).At(0, -330).Size(400, 84).Button(kMoney);
  confirm.Caption(text::MakeDeposit, kButtonText).Calls(bank, &BankPhone::OpenDeposit);
  Ui cancel = form.Child("CancelDeposit").Anchor(0.5f, 1).At(0, -434).Size(400, 72).Button(kQuiet);
  cancel.Caption(text::Cancel, style::kBodyLarge.In(phone::kAppText)).Calls(bank, &BankPhone::Deposits);
  form.Active(false);
  bank.DepositScreen = &form.object();
  bank.DepositField = &field;
  bank.DepositError = &error.object();
  bank.DepositNotANumber = &unreadable.object();
}

void BuildBank(SceneParts& parts) {
  World& world = parts.world();
  BankPhone& bank = world.CreateObject("Bank").AddComponent<BankPhone>([](BankPhone& b) {
    b.AddBalanceClip = AudioClip::FindByName("Income");
    b.BuyClip = AudioClip::FindByName("Purchase");
  });
  // A scene without the bank app still gets its bank, since the balance does not depend on the
  // screens. The pointers to labels, form and button then keep the null they are declared with.
  if (SceneObject* app = parts.Get(key::kBankApp)) {
    Ui content(*app);
    BuildBalance(content, bank);
    BuildDepositButton(content, bank);
    BuildRunningDeposit(content, bank);
    BuildDepositForm(content, bank);
  }
  parts.Put(key::kBank, bank.object());
}

// The balance shows on the desktop's task bar too; the stacks stand on the desk, smallest
// balance first.
void WireBank(SceneParts& parts) {
  // BuildBank makes neither the desktop label nor the stacks, so this step has to run after
  // whatever puts them into parts.
  BankPhone* bank = parts.GetComponent<BankPhone>(key::kBank);
  if (bank) bank->BalanceDesktopText = parts.GetComponent<Label>(key::kBalanceDesktopText);
  SceneObject* stacks = parts.Get(key::kDollarStacks);
  // The desktop label is set before this exit, so a scene without stacks still shows its balance
  // there.
  if (!bank || !stacks) return;
  // Nothing is sorted here: the order in which the stacks were added to their parent becomes the
  // order of the list. The pointers are borrowed from that parent, and a second run would append
  // the same stacks again.
  for (const auto& stack : stacks->children()) bank->DOLLARs_Pack.push_back(stack.get());
}

}  // namespace

const ScenePart kBankPart{"bank", BuildBank, WireBank};
}  // namespace fl
