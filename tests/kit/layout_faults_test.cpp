// What the layout check calls a fault of a screen: a question partly under the button that answers
// it is one, and so is a tile poking out of the window it is drawn on; the same words clear of the
// button, or hidden under a panel drawn over them, are not, nor is the button's own caption.
#include "support/layout_faults.h"
#include "kit/builder.h"
#include "platform/ui/ui_fixture.h"

namespace fl::test {
namespace {

class LayoutFaultsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreenSize(world, 1920, 1080);
  }
  // A line of words wider than the button at (0, y) from the middle, and a button of 300 x 90 in
  // the middle.
  void Question(float y) {
    Ui(*canvas)
        .Child("Question")
        .Anchor(0.5f, 0.5f)
        .At(0, y)
        .Size(700, 60)
        .Words("Leave the stream? Nothing it has earned is kept.", style::kBodyLarge);
    Ui(*canvas)
        .Child("Yes")
        .Anchor(0.5f, 0.5f)
        .Size(300, 90)
        .Button({0.2f, 0.2f, 0.3f, 1})
        .Caption({"Yes", "Да"}, style::kButton);
  }
  static bool Mentions(const std::vector<std::string>& faults, const std::string& what) {
    for (const std::string& fault : faults) {
      if (fault.find(what) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(LayoutFaultsTest, WordsHalfUnderAButtonAreAFault) {
  Question(30);
  const std::vector<std::string> faults = LayoutFaults(world).Find();
  EXPECT_TRUE(Mentions(faults, "Question \"Leave the stream? Nothing it has earned is kept.\" lies over Canvas/Yes"));
}

TEST_F(LayoutFaultsTest, WordsClearOfTheButtonOrHiddenUnderAPanelAreNot) {
  Question(120);
  EXPECT_TRUE(LayoutFaults(world).Find().empty()) << "clear of the button";
  canvas->FindChild("Question")->EnsureRect().anchoredPosition = {0, 30};
  // A panel drawn over the words, short of the button's middle: the button still takes a press.
  Ui(*canvas).Child("Window").Anchor(0.5f, 0.5f).At(0, 32).Size(900, 50).Box({1, 1, 1, 1});
  const std::vector<std::string> faults = LayoutFaults(world).Find();
  EXPECT_FALSE(Mentions(faults, "lies over")) << faults.front();
}

TEST_F(LayoutFaultsTest, ATileOutOfItsWindowIsAFault) {
  Ui window = Ui(*canvas).Child("Window").Anchor(0.5f, 0.5f).Size(800, 600).Box({1, 1, 1, 1});
  window.Child("Inside").Anchor(0.5f, 1).At(0, -20).Size(400, 200).Button({0.2f, 0.2f, 0.3f, 1});
  window.Child("Poking").Anchor(0.5f, 0).At(0, -20).Size(400, 200).Button({0.2f, 0.2f, 0.3f, 1});
  const std::vector<std::string> faults = LayoutFaults(world).Find();
  EXPECT_TRUE(Mentions(faults, "Canvas/Window/Poking reaches out of Canvas/Window"));
  EXPECT_FALSE(Mentions(faults, "Inside"));
}

}  // namespace
}  // namespace fl::test
