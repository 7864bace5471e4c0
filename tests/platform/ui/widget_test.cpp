// Buttons, sliders and input fields as the player and the scene content use them.
#include "platform/core/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {

// A component with operations for buttons to call by name.
class Wallet : public Component {
 public:
  float balance = 0;
  int deposits = 0;
  std::string lastNote;
  void Deposit() { ++deposits; }
  void Add(float amount) { balance += amount; }
  void Note(std::string text) { lastNote = std::move(text); }
};

}  // namespace fl::test

using fl::test::Wallet;
// This stands outside the namespace, with the using line above, so that the class is registered as
// plain "Wallet", the name a binding passes below.
FL_REGISTER(Wallet) {
  FL_OP(Deposit);
  FL_OP(Add);
  FL_OP(Note);
}
FL_REGISTER_AT_START(Wallet);

namespace fl::test {
namespace {

// The middle of the canvas on the fixture's 1280 x 720 screen. Widgets placed at {0, 0} have their
// centre here, so a click at this point hits them.
const Vec2 kScreenCentre{960, 540};

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, AButtonRunsItsBindingsByNameThenItsCallbacks) {
  SceneObject& bank = world.CreateObject("Bank");
  Wallet& wallet = bank.AddComponent<Wallet>();
  SceneObject& o = Panel(*canvas, "DepositButton", {0, 0}, {200, 80});
  Button& button = o.AddComponent<Button>();
  std::vector<std::string> order;
  // Three forms of binding: an operation alone, one with an argument and a class name, and one
  // that no component on the target has. The last must not stop the callback that follows.
  button.onClick.AddBinding(bank, "Deposit");
  button.onClick.AddBinding(bank, "Add", Value(25.5), "Wallet");
  button.onClick.AddBinding(bank, "Missing");
  // The text records the count at the moment of the call. Had the callback run before the
  // bindings, it would say 0.
  button.onClick.AddListener([&] { order.push_back("callback sees " + std::to_string(wallet.deposits)); });
  Click(kScreenCentre);
  EXPECT_EQ(wallet.deposits, 1);
  EXPECT_FLOAT_EQ(wallet.balance, 25.5f);
  EXPECT_EQ(order, std::vector<std::string>{"callback sees 1"});
  bool logged = false;
  for (const std::string& line : TakeLogLines()) logged = logged || line.find("Missing") != std::string::npos;
  EXPECT_TRUE(logged) << "a binding to an operation nobody has says so";

  button.interactable = false;
  Click(kScreenCentre);
  EXPECT_EQ(wallet.deposits, 1) << "a button switched off does nothing";
}

TEST_F(WidgetTest, ABindingWhoseTargetIsGoneIsSkipped) {
  SceneObject& bank = world.CreateObject("Bank");
  bank.AddComponent<Wallet>();
  Button& button = Panel(*canvas, "B", {0, 0}, {200, 80}).AddComponent<Button>();
  button.onClick.AddBinding(bank, "Deposit");
  // The target goes while the binding still refers to it, so the click has to notice that, log it
  // and carry on.
  world.DestroyImmediate(bank);
  Click(kScreenCentre);
  EXPECT_FALSE(TakeLogLines().empty());
}

TEST_F(WidgetTest, AButtonTintsItsGraphicOnHoverPressAndWhenDisabled) {
  SceneObject& o = Panel(*canvas, "B", {0, 0}, {200, 80});
  Button& button = o.AddComponent<Button>();
  // With a fade, two frames of 1/60 s could catch the tint halfway between two colours, and the
  // exact comparisons would fail.
  button.colors.fadeDuration = 0;
  Image& image = *o.GetComponent<Image>();
  Frame();
  EXPECT_EQ(image.tint(), button.colors.normal);
  QueuePointerMove(world, 0, kScreenCentre);
  // Each change of state gets two frames before the tint is read, one to take in the event and one
  // more to settle.
  Frame();
  Frame();
  EXPECT_EQ(image.tint(), button.colors.highlighted);
  QueuePointerDown(world, 0, kScreenCentre);
  Frame();
  Frame();
  EXPECT_EQ(image.tint(), button.colors.pressed);
  QueuePointerUp(world, 0, kScreenCentre);
  // The pointer is still over the button after the release, so this also shows that disabled wins
  // over highlighted.
  button.interactable = false;
  Frame();
  Frame();
  EXPECT_EQ(image.tint(), button.colors.disabled);
  EXPECT_EQ(image.color, Color(1, 1, 1, 1)) << "the graphic's own colour stays as the game set it";
}

class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& o = Element(*canvas, "Volume", {0, 0}, {400, 40});
    slider = &o.AddComponent<Slider>();
    SceneObject& fill = Panel(o, "Fill", {0, 0}, {0, 0});
    // The fill has size zero, so its anchors alone decide its extent: full height, and no width
    // until the slider moves anchorMax.x.
    fill.rect()->anchorMin = {0, 0};
    fill.rect()->anchorMax = {0, 1};
    slider->fillRect = &fill;
    slider->handleRect = &Panel(o, "Handle", {0, 0}, {20, 40});
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndHeardOnlyWhenTheyChange) {
  // The limits are set before any value. The starting value 0 is within them and already whole, so
  // neither call adds to what is heard.
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  struct Case {
    float set, expected;
  };
  // 3.4 and 3.6 round to 3 and 4, -5 and 25 are clamped to 0 and 10. The last case sets 10 again,
  // so five calls give four notifications.
  for (const Case c : {Case{3.4f, 3}, Case{3.6f, 4}, Case{-5, 0}, Case{25, 10}, Case{10, 10}}) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set to " << c.set;
  }
  EXPECT_EQ(heard, (std::vector<float>{3, 4, 0, 10})) << "setting the same value again says nothing";
  // The anchors hold the value's share of the range: 10 of 10 gives 1 here, and 5 of 10 puts the
  // handle at 0.5.
  EXPECT_FLOAT_EQ(slider->fillRect->rect()->anchorMax.x, 1);
  slider->SetValue(5);
  EXPECT_FLOAT_EQ(slider->handleRect->rect()->anchorMin.x, 0.5f);
  EXPECT_FLOAT_EQ(slider->handleRect->rect()->anchorMax.x, 0.5f);
}

TEST_F(SliderTest, ClickingAndDraggingAlongTheTrackSetTheValue) {
  Frame();
  // The track is 400 wide around x = 960, so it runs from 760 to 1160. The press at 1060 gives
  // (1060 - 760) / 400 = 0.75, and the move to 860 gives 0.25.
  QueuePointerDown(world, 0, kScreenCentre + Vec2(100, 0));  // three quarters along
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  QueuePointerMove(world, 0, kScreenCentre + Vec2(-100, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // At x = 60 the pointer is 700 units before the track, yet the drag goes on and the value stops
  // at 0. The move and the release are both handled in the one frame below.
  QueuePointerMove(world, 0, kScreenCentre + Vec2(-900, 0));  // past the start
  QueuePointerUp(world, 0, kScreenCentre + Vec2(-900, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(slider->fillRect->rect()->anchorMax.x, 0);
}

TEST_F(SliderTest, ReflectedValueSetsAsTheSliderWould) {
  const ClassInfo* info = FindClass("Slider");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->FindField("maxValue"), nullptr);
  // set returns an error text, empty when it worked. The maximum has to come first: 9 is clamped
  // to the limit in force at that moment, and the 4 read back shows that the field goes through
  // the slider's own clamping.
  EXPECT_EQ(info->FindField("maxValue")->set(*slider, Value(4)), "");
  EXPECT_EQ(info->FindField("value")->set(*slider, Value(9)), "");
  EXPECT_EQ(info->FindField("value")->get(*slider), Value(4));
  EXPECT_EQ(info->FindField("interactable")->get(*slider), Value(true)) << "inherited from Selectable";
}

class InputFieldTest : public UiTest {
 protected:
  // The panel brings the image that makes the field a target for clicks. The text label and the
  // placeholder are children that the field is told about by pointer.
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& o = Panel(*canvas, "Amount", {0, 0}, {400, 60});
    field = &o.AddComponent<InputField>();
    field->textComponent = &Element(o, "Text", {0, 0}, {380, 50}).AddComponent<Label>();
    field->placeholder = &Element(o, "Placeholder", {0, 0}, {380, 50});
    field->placeholder->AddComponent<Label>().text = "Enter amount";
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
  }
  // One call is one text event, however many characters it holds, so it adds at most one entry to
  // changes.
  void Type(const std::string& text) {
    QueueText(world, text);
    Frame();
  }
  void Key(EditKey key) {
    QueueEditKey(world, key);
    Frame();
  }
  InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, DecimalFieldsTakeDigitsOneSeparatorAndALeadingMinus) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Dot and comma share a single allowance: the first separator stays as typed and later ones are
  // dropped, so "1,2.3" becomes "1,23". A minus survives only at the front, and digits of other
  // scripts are dropped.
  const Case cases[] = {{"12.50", "12.50"}, {"1.2.3", "1.23"}, {"-4.5", "-4.5"},  {"4-5", "45"},
                        {"abc7", "7"},      {"--1", "-1"},     {"", ""},          {"٣1", "1"},
                        {"12,5", "12,5"},   {"1,2.3", "1,23"}, {"1.2,3", "1.23"}, {"-,5", "-,5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(InputField::Filter(c.typed, ContentType::DecimalNumber, 0), c.kept) << c.typed;
  }
  // With no separator allowed the digits close up, so -1.5 becomes -15 and is not rounded.
  EXPECT_EQ(InputField::Filter("-1.5", ContentType::IntegerNumber, 0), "-15");
  // The last argument limits the length in characters, not bytes: three Cyrillic letters take six
  // bytes. The 0 used above means no limit.
  EXPECT_EQ(InputField::Filter("Привет", ContentType::Standard, 3), "При");
}

TEST_F(InputFieldTest, ClickFocusesTypingEditsAndEnterEndsTheEdit) {
  field->contentType = ContentType::DecimalNumber;
  Click(kScreenCentre);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(UiWantsKeyboard(world));
  // The x is dropped, and "12" arrives as one change. The second dot, in "5.", is dropped in the
  // same way.
  Type("1x2");
  Type(".");
  Type("5.");
  EXPECT_EQ(field->text(), "12.5");
  EXPECT_FALSE(field->placeholder->activeSelf());
  Key(EditKey::Backspace);
  EXPECT_EQ(field->text(), "12.");
  // The caret has to be at the start, since a minus after digits would be filtered out. Moving it
  // is no change of text and adds nothing to changes.
  Key(EditKey::Home);
  Type("-");
  EXPECT_EQ(field->text(), "-12.");
  EXPECT_EQ(changes, (std::vector<std::string>{"12", "12.", "12.5", "12.", "-12."})) << "one change per text event";
  EXPECT_TRUE(ends.empty());
  // Submit gives up the focus and reports the final text once, even an unfinished number such as
  // "-12.".
  Key(EditKey::Submit);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"-12."});
  Type("9");
  EXPECT_EQ(field->text(), "-12.") << "typing without the focus goes nowhere";
}

TEST_F(InputFieldTest, AClickElsewhereEndsTheEdit) {
  Click(kScreenCentre);
  Type("Anna");
  // The field covers 760 to 1160 by 510 to 570, so this point is well outside it.
  Click({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Anna"});
  EXPECT_EQ(field->textComponent->text, "Anna");
}

}  // namespace
}  // namespace fl::test
