// The interface is sent to the GPU canvas by canvas, and only what changed: a frame where nothing
// changed sends nothing, a change to one element sends its canvas alone, and what is drawn then is
// what a renderer drawing everything afresh draws, pixel for pixel.
#include <functional>
#include <string>

#include "platform/render/render_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace fl::test {
namespace {

// Two canvases are set up, the fixture's own with a still picture and Top above it with a panel
// and a caption. Tests change Top's elements, draw, and compare both the number of canvases sent
// and the resulting picture. The count comes from a running total, so it is read before and after
// the step being measured. DrawnAfresh gives the reference picture, and leaves its new renderer
// installed for whatever the test draws next.
class UiSegmentsTest : public CanvasRenderTest {
 protected:
  void SetUp() override {
    CanvasRenderTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the setup
    // would carry on in a skipped test.
    if (IsSkipped()) return;
    Place(*canvas, "Back", {480, 540}, {700, 700}).AddComponent<Image>().color = {0.1f, 0.3f, 0.8f, 1};
    top = &world.CreateObject("Top");
    top->EnsureRect();
    top->AddComponent<Canvas>().sortOrder = 1;
    panel = &Place(*top, "Panel", {1300, 540}, {600, 500});
    panel->AddComponent<Image>().color = {0.9f, 0.6f, 0.1f, 0.8f};
    // The caption is a sibling of the panel, not its child: hiding, moving or scaling the panel
    // leaves the text as it was.
    SceneObject& caption = Place(*top, "Caption", {1300, 540}, {500, 200});
    label = &caption.AddComponent<Label>();
    label->text = "Stream";
    label->fontSize = 90;
    label->color = {1, 1, 1, 1};
  }

  // Canvases sent by one frame.
  uint64_t SentByAFrame() {
    const uint64_t before = RenderStats().uiSegmentsSent;
    Draw();
    return RenderStats().uiSegmentsSent - before;
  }

  // The world as it stands drawn by a new renderer, which sends every canvas: the picture the
  // frames so far should have left.
  ImageData DrawnAfresh() {
    // The old renderer has to go first, and with it what it had already sent; the world's objects
    // stay untouched.
    UninstallRenderer(world);
    InstallRenderer(world, display);
    EXPECT_TRUE(RenderFrame(world));
    return display.ReadFrame();
  }

  SceneObject* top = nullptr;
  SceneObject* panel = nullptr;
  Label* label = nullptr;
};

TEST_F(UiSegmentsTest, FramesWhereNothingChangedSendNothing) {
  EXPECT_EQ(SentByAFrame(), 2u) << "the first frame sends both canvases";
  const ImageData first = display.ReadFrame();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SentByAFrame(), 0u) << "frame " << i;
  EXPECT_EQ(display.ReadFrame().rgba, first.rgba);
  top->SetActive(false);
  EXPECT_EQ(SentByAFrame(), 0u) << "a canvas switched off is no longer drawn, and sends nothing";
  // Nothing sent must not mean nothing redrawn: the picture has to lose the canvas all the same.
  EXPECT_NE(display.ReadFrame().rgba, first.rgba);
  top->SetActive(true);
  EXPECT_EQ(SentByAFrame(), 1u) << "switched on again, it is sent again";
  EXPECT_EQ(display.ReadFrame().rgba, first.rgba);
}

struct Change {
  const char* what;
  // Edits the objects by plain assignments and calls, with no word to the renderer, which has to
  // notice the change itself.
  std::function<void(SceneObject& panel, Label& label)> make;
};

// GoogleTest finds this by the argument's type, so it must stay in Change's namespace; otherwise a
// failing case prints as raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

class UiChangeTest : public UiSegmentsTest, public ::testing::WithParamInterface<Change> {};

TEST_P(UiChangeTest, SendsItsCanvasAloneAndDrawsAsAFreshRendererWould) {
  Draw();
  const ImageData before = display.ReadFrame();
  // Confirms that nothing is pending, so the one canvas counted after the change is due to the
  // change.
  ASSERT_EQ(SentByAFrame(), 0u);
  GetParam().make(*panel, *label);
  EXPECT_EQ(SentByAFrame(), 1u) << "only the canvas that changed is sent";
  const ImageData drawn = display.ReadFrame();
  EXPECT_NE(drawn.rgba, before.rgba) << "the change shows";
  // Read before DrawnAfresh runs, as the test counts on the total running on across the change of
  // renderer.
  const uint64_t sent = RenderStats().uiSegmentsSent;
  EXPECT_EQ(drawn.rgba, DrawnAfresh().rgba);
  EXPECT_EQ(RenderStats().uiSegmentsSent - sent, 2u) << "every canvas is new to a new renderer";
  // The new renderer is the one at work now, and it too must settle after its first frame.
  EXPECT_EQ(SentByAFrame(), 0u);
}

ImageData Stripes() {
  ImageData picture{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    // Columns 0 to 3 are dark and 4 to 7 light: i = 10 is column 2 of the second row, so dark.
    const bool dark = (i % 8) < 4;
    picture.rgba.insert(picture.rgba.end(), {uint8_t(dark ? 20 : 240), 200, uint8_t(dark ? 240 : 20), 255});
  }
  return picture;
}

// Each change must show in the picture and touch Top's canvas alone, or the test's counts and
// comparisons fail.
const Change kChanges[] = {
    {"text", [](SceneObject&, Label& l) { l.text = "Stream 2"; }},
    {"label_colour",
     [](SceneObject&, Label& l) {
       l.color = {1, 0, 0, 1};
     }},
    {"colour",
     [](SceneObject& p, Label&) {
       p.GetComponent<Image>()->color = {0.2f, 0.9f, 0.2f, 1};
     }},
    {"tint",
     [](SceneObject& p, Label&) {
       p.GetComponent<Image>()->SetTint({0.5f, 0.5f, 0.5f, 1});
     }},
    {"picture",
     [](SceneObject& p, Label&) { p.GetComponent<Image>()->sprite = Sprite::Register("Stripes", Stripes()); }},
    {"fill",
     [](SceneObject& p, Label&) {
       Image& image = *p.GetComponent<Image>();
       image.type = ImageType::Filled;
       image.fillAmount = 0.4f;
     }},
    {"size",
     [](SceneObject& p, Label&) {
       p.rect()->sizeDelta = {400, 300};
     }},
    {"position",
     [](SceneObject& p, Label&) {
       p.rect()->anchoredPosition = {1400, 600};
     }},
    {"scale",
     [](SceneObject& p, Label&) {
       p.SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"turn",
     [](SceneObject& p, Label&) {
       p.SetEulerAngles({0, 0, 20});
     }},
    {"hidden", [](SceneObject& p, Label&) { p.SetActive(false); }},
    {"switched_off", [](SceneObject&, Label& l) { l.SetEnabled(false); }},
    {"faded", [](SceneObject& p, Label&) { p.parent()->AddComponent<CanvasGroup>().alpha = 0.5f; }},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, UiChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fl::test
