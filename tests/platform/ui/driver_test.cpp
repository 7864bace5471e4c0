// What the command driver does to the interface: pointer events on an element at its centre
// with the refusals the driver reports, typing, sliding and reading labels.
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {
namespace {

// Runs the driver's commands against a small interface and checks both the returned text and the
// effect on the elements. An empty string means the command was carried out, and anything else is
// the reason it was refused. Before each test the fixture puts one button on the canvas, with a
// listener counting presses, a probe counting pointer events and a caption below it. Tests that
// type or slide add their own element to the same canvas.
class DriverHooksTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    button = &Panel(*canvas, "Continue", {0, 0}, {300, 100});
    button->AddComponent<Button>().onClick.AddListener([this] { ++presses; });
    probe = &button->AddComponent<PointerProbe>();
    Element(*button, "Caption", {0, 0}, {300, 100}).AddComponent<Label>().text = "Continue";
  }
  SceneObject* button = nullptr;
  PointerProbe* probe = nullptr;
  int presses = 0;
};

TEST_F(DriverHooksTest, AClickIsDownUpAndClickAtTheCentre) {
  EXPECT_EQ(DriverPointer(world, *button, PointerAction::Click), "");
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->ups, 1);
  // The click above left one down, one up and one click. Sending Down and Up separately raises the
  // first two to 2 but leaves clicks at 1, and enters ending at 1 shows that Click sends no enter
  // of its own.
  for (PointerAction a : {PointerAction::Down, PointerAction::Up, PointerAction::Enter, PointerAction::Exit}) {
    EXPECT_EQ(DriverPointer(world, *button, a), "");
  }
  EXPECT_EQ(probe->downs, 2);
  EXPECT_EQ(probe->ups, 2);
  EXPECT_EQ(probe->enters, 1);
  EXPECT_EQ(probe->exits, 1);
  EXPECT_EQ(probe->clicks, 1);
}

TEST_F(DriverHooksTest, RefusesWhatAPlayerCouldNotClick) {
  SceneObject& plain = Element(*canvas, "Plain", {500, 0}, {100, 100});
  SceneObject& hidden = Panel(*canvas, "Hidden", {-500, 0}, {100, 100});
  hidden.SetActive(false);
  struct Case {
    const char* what;
    SceneObject* target;
    std::function<void()> prepare;
    const char* reason;
  };
  // The order matters, because the last two cases act on the same button. The third leaves it
  // switched off, so the fourth has to switch it on again before its own reason can be tested.
  const Case cases[] = {
      {"inactive", &hidden, [] {}, "not active"},
      {"takes no pointer", &plain, [] {}, "not interactable"},
      {"switched off", button, [this] { button->GetComponent<Button>()->interactable = false; }, "not interactable"},
      {"covered", button,
       [this] {
         button->GetComponent<Button>()->interactable = true;
         // Added after the button at the same centre and larger than it, so it lies on top of the
         // point the driver clicks.
         Panel(*canvas, "Popup", {0, 0}, {600, 400});
       },
       "covered at its centre by Canvas/Popup"},
  };
  for (const Case& c : cases) {
    c.prepare();
    const std::string error = DriverPointer(world, *c.target, PointerAction::Click);
    // Only part of the message is compared. A click that went through returns an empty string,
    // which contains none of the reasons and so fails here too.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_EQ(presses, 0);
}

TEST_F(DriverHooksTest, AnElementInsideTheTargetDoesNotCoverIt) {
  Label& caption = *button->FindChild("Caption")->GetComponent<Label>();
  // The caption is as large as the button and lies above it, so with this on it is the caption
  // that sits under the pointer at the centre.
  caption.raycastTarget = true;
  EXPECT_EQ(DriverPointer(world, *button, PointerAction::Click), "");
  EXPECT_EQ(presses, 1);
}

TEST_F(DriverHooksTest, TypeReplacesTheTextAndFiresBothEvents) {
  SceneObject& o = Panel(*canvas, "Amount", {0, -300}, {300, 60});
  InputField& field = o.AddComponent<InputField>();
  field.contentType = ContentType::DecimalNumber;
  std::vector<std::string> heard;
  field.onValueChanged.AddListener([&](const std::string& t) { heard.push_back("change " + t); });
  field.onEndEdit.AddListener([&](const std::string& t) { heard.push_back("end " + t); });
  EXPECT_EQ(DriverType(world, o, "-12.5abc"), "");
  EXPECT_EQ(field.text(), "-12.5");
  // The letters are dropped by the decimal content type. The text arrives as one change, not one
  // for each character, and the end of editing follows it.
  EXPECT_EQ(heard, (std::vector<std::string>{"change -12.5", "end -12.5"}));
  EXPECT_NE(DriverType(world, *button, "x"), "") << "a button has no text to type into";
}

TEST_F(DriverHooksTest, SlideSetsTheValueAsTheSliderWould) {
  SceneObject& o = Element(*canvas, "Hours", {0, 300}, {300, 40});
  Slider& slider = o.AddComponent<Slider>();
  slider.SetMaxValue(12);
  slider.SetWholeNumbers(true);
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  EXPECT_EQ(DriverSlide(world, o, 7.6f), "");
  EXPECT_EQ(DriverSlide(world, o, 40), "");
  // Listeners hear the value after the slider has adjusted it: 7.6 is rounded to 8, and 40 is held
  // at the maximum of 12.
  EXPECT_EQ(heard, (std::vector<float>{8, 12}));
  slider.interactable = false;
  EXPECT_NE(DriverSlide(world, o, 3), "");
  EXPECT_FLOAT_EQ(slider.value(), 12);
}

TEST_F(DriverHooksTest, TextIsTheLabelsOwnOrTheFirstOneBelow) {
  EXPECT_EQ(LabelTextOf(*button), "Continue");
  SceneObject& clock = world.CreateObject("AlarmClock");
  clock.AddComponent<TextMesh>().text = "07:30";
  EXPECT_EQ(LabelTextOf(clock), "07:30");
  // The canvas has no label of its own, so the search goes down to the button's caption.
  EXPECT_EQ(LabelTextOf(*canvas), "Continue");
  // No label at all gives nullopt, which a caller can tell apart from a label whose text is empty.
  EXPECT_EQ(LabelTextOf(world.CreateObject("Empty")), std::nullopt);
}

TEST_F(DriverHooksTest, ThePointerCommandMovesTheMouseForHover) {
  // This is the middle of the canvas, where the button sits. The probe is read after a frame has
  // run.
  DriverMovePointer(world, {960, 540});
  Frame();
  EXPECT_EQ(probe->enters, 1);
  EXPECT_TRUE(PointerOverUi(world));
}

}  // namespace
}  // namespace fl::test
