// Which element hears the pointer: the topmost that takes it, handed up from pictures and text
// to the button they belong to; lists take drags from their items; the UI keeps the pointer from
// the world behind it.
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/vertical_layout.h"

namespace fl::test {
namespace {

// Queues moves, presses, releases and wheel turns, runs frames so that they are handled, and reads
// what probes and button listeners counted. The first group of tests settles who receives an event
// when elements overlap, nest, hide or are switched off, and whether the world behind may have the
// pointer. The second group works on a scrolling list of ten buttons, where one gesture can mean
// either a click or a drag. Points are in canvas units, so rectangles from the layout can be
// clicked directly.
class PointerTest : public UiTest {};

// The middle of a 1920 by 1080 canvas. An element placed at {x, y} from the canvas centre is hit
// at kCentre plus the same offset.
const Vec2 kCentre{960, 540};

TEST_F(PointerTest, TheTopmostElementTakesTheClickAndBlocksWhatIsBehind) {
  SceneObject& back = Panel(*canvas, "Back", {0, 0}, {400, 400});
  auto& backProbe = back.AddComponent<PointerProbe>();
  SceneObject& front = Panel(*canvas, "Front", {0, 0}, {100, 100});
  auto& frontProbe = front.AddComponent<PointerProbe>();
  Click(kCentre);
  EXPECT_EQ(frontProbe.clicks, 1);
  EXPECT_EQ(backProbe.clicks, 0) << "the later sibling is on top";
  // The back panel reaches 200 units from the centre and the front one only 50, so 150 to the
  // right meets the back panel alone.
  Click(kCentre + Vec2(150, 0));
  EXPECT_EQ(backProbe.clicks, 1) << "beside the front panel the back one is hit";
  EXPECT_TRUE(PointerOverUi(world, kCentre));
  EXPECT_FALSE(PointerOverUi(world, Vec2(10, 10))) << "outside every element the world gets the pointer";
}

TEST_F(PointerTest, PicturesAndTextHandTheirEventsToTheButtonTheyBelongTo) {
  SceneObject& button = Panel(*canvas, "Button", {0, 0}, {300, 100});
  int pressed = 0;
  button.AddComponent<Button>().onClick.AddListener([&] { ++pressed; });
  SceneObject& icon = Panel(button, "Icon", {-100, 0}, {60, 60});
  Label& caption = Element(button, "Caption", {50, 0}, {150, 60}).AddComponent<Label>();
  // Lets the text itself be hit, so that the second click has to be handed up from the caption
  // just as the first is from the icon.
  caption.raycastTarget = true;
  Click(kCentre + Vec2(-100, 0));
  Click(kCentre + Vec2(50, 0));
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(LayOutUi(world).HitTest(kCentre + Vec2(-100, 0))->object, &icon) << "the icon is what the pointer hits";
}

TEST_F(PointerTest, AReleaseAwayFromThePressedElementIsNoClick) {
  auto& a = Panel(*canvas, "A", {-200, 0}, {100, 100}).AddComponent<PointerProbe>();
  auto& b = Panel(*canvas, "B", {200, 0}, {100, 100}).AddComponent<PointerProbe>();
  // The press binds the pointer to A. The release over B is therefore still reported to A, but it
  // is no click for either of them.
  QueuePointerDown(world, 0, kCentre + Vec2(-200, 0));
  QueuePointerUp(world, 0, kCentre + Vec2(200, 0));
  Frame();
  EXPECT_EQ(a.downs, 1);
  EXPECT_EQ(a.ups, 1);
  EXPECT_EQ(a.clicks, 0);
  EXPECT_EQ(b.clicks, 0);
}

TEST_F(PointerTest, ThePointerEntersAndLeavesWhatIsUnderIt) {
  auto& probe = Panel(*canvas, "Hover", {0, 0}, {100, 100}).AddComponent<PointerProbe>();
  QueuePointerMove(world, 0, kCentre);
  Frame();
  // A second frame with the pointer at rest must not count as entering again.
  Frame();
  EXPECT_EQ(probe.enters, 1);
  QueuePointerMove(world, 0, {10, 10});
  Frame();
  EXPECT_EQ(probe.exits, 1);
  // An element that appears under a still mouse is entered too.
  QueuePointerMove(world, 0, kCentre);
  Frame();
  probe.object().SetActive(false);
  Frame();
  probe.object().SetActive(true);
  Frame();
  // One for the first visit, one for coming back from the corner, and one for the element
  // reappearing under the resting pointer.
  EXPECT_EQ(probe.enters, 3);
}

TEST_F(PointerTest, CanvasGroupsSwitchOffTheirSubtree) {
  SceneObject& group = Element(*canvas, "Group", {0, 0}, {400, 400});
  CanvasGroup& g = group.AddComponent<CanvasGroup>();
  auto& probe = Panel(group, "Inside", {0, 0}, {100, 100}).AddComponent<PointerProbe>();
  // The flag sits on the group, yet it also covers the panel inside it. With nothing left to hit,
  // the pointer counts as being over the world.
  g.blocksRaycasts = false;
  Click(kCentre);
  EXPECT_EQ(probe.clicks, 0);
  EXPECT_FALSE(PointerOverUi(world, kCentre));
  g.blocksRaycasts = true;
  Click(kCentre);
  EXPECT_EQ(probe.clicks, 1);
}

// Hides its object at the click, as a button that closes its own panel does.
class HideOnClick : public Component {
 public:
  bool TakesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { object().SetActive(false); }
};

TEST_F(PointerTest, EveryReceiverHearsTheEventEvenWhenOneBeforeItHidesTheObject) {
  SceneObject& button = Panel(*canvas, "Button", {0, 0}, {100, 100});
  // Added before the probe, so the object is already inactive when the probe's turn comes. The
  // list of receivers must not be cut short by that.
  button.AddComponent<HideOnClick>();
  auto& probe = button.AddComponent<PointerProbe>();
  Click(kCentre);
  EXPECT_FALSE(button.activeSelf());
  EXPECT_EQ(probe.clicks, 1);
  // The first click hid the button, and an inactive object could not be hit by the second.
  button.SetActive(true);
  Click(kCentre);
  EXPECT_EQ(probe.clicks, 2);
}

TEST_F(PointerTest, TouchesArePointersOfTheirOwnAndBlockTheWorldWhileHeld) {
  auto& probe = Panel(*canvas, "Pad", {0, 0}, {200, 200}).AddComponent<PointerProbe>();
  QueuePointerDown(world, 1, kCentre);
  // This finger lands outside the pad, so it belongs to the world from the start, whatever the
  // first finger does.
  QueuePointerDown(world, 2, {10, 10});
  Frame();
  EXPECT_EQ(probe.enters, 1);
  EXPECT_EQ(probe.downs, 1);
  QueuePointerMove(world, 1, {30, 30});  // dragged off the pad
  Frame();
  // The finger is now over empty space. What counts is where it was pressed, and that holds until
  // it is released.
  EXPECT_TRUE(PointerOverUi(world, 1)) << "a touch that began on the UI stays the UI's";
  EXPECT_FALSE(PointerOverUi(world, 2));
  QueuePointerUp(world, 1, {30, 30});
  Frame();
  EXPECT_EQ(probe.exits, 1);
  EXPECT_EQ(probe.drags, 1);
  EXPECT_FALSE(PointerOverUi(world, 1));
}

class ListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& view = Panel(*canvas, "List", {0, 0}, {400, 300});
    list = &view.AddComponent<ScrollRect>();
    view.AddComponent<RectMask>();
    // The content gets its width from anchors stretched along the top of the view, and its height
    // from the vertical layout once the items are stacked.
    content = &Element(view, "Content", {0, 0}, {0, 0});
    RectTransform& r = content->EnsureRect();
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    // With the pivot at the top the content grows downwards as items are added, and the first one
    // stays at the upper edge.
    r.pivot = {0.5f, 1};
    content->AddComponent<VerticalLayout>().spacing = 10;
    list->content = content;
    for (int i = 0; i < 10; ++i) {
      // Each item is 90 high with a gap of 10, so the view of 300 has room for three of the ten.
      SceneObject& item = Panel(*content, "Item" + std::to_string(i), {0, 0}, {0, 90});
      item.AddComponent<Button>().onClick.AddListener([this, i] { clicked.push_back(i); });
    }
  }
  // Zero shows the top of the list. Larger values have moved the content up and show items further
  // down.
  float Offset() const { return content->rect()->anchoredPosition.y; }

  ScrollRect* list = nullptr;
  SceneObject* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ListTest, ItemsStackFromTheTopAndTheContentFitsThem) {
  Frame();
  EXPECT_FLOAT_EQ(content->rect()->sizeDelta.y, 10 * 90 + 9 * 10);
  const CanvasRect first = RectOf(*content->children()[0]);
  const CanvasRect second = RectOf(*content->children()[1]);
  EXPECT_NEAR(first.max.y, 540 + 150, 0.01) << "the first item sits at the top of the view";
  EXPECT_NEAR(first.min.y - second.max.y, 10, 0.01);
  EXPECT_NEAR(first.size().x, 400, 0.01);
}

TEST_F(ListTest, PaddingAndAlignmentPlaceTheItemsAcross) {
  VerticalLayout& layout = *content->GetComponent<VerticalLayout>();
  // The order is left, right, top, bottom, as the edges and heights expected below show.
  layout.padding = {20, 40, 30, 10};
  struct Case {
    bool controlWidth;
    TextAnchor align;
    float left, right;  // item edges, relative to the list's left edge at 760
  };
  // Padding leaves 400 - 20 - 40 = 340 across. An item with controlled width fills it, from 20 to
  // 360. One that stays 100 wide has 240 to spare, so centring starts it at 20 + 120 = 140 and
  // right alignment at 20 + 240 = 260.
  const Case cases[] = {
      {true, TextAnchor::UpperLeft, 20, 360},
      {false, TextAnchor::UpperLeft, 20, 120},
      {false, TextAnchor::UpperCenter, 140, 240},
      {false, TextAnchor::UpperRight, 260, 360},
  };
  for (const Case& c : cases) {
    layout.childControlWidth = c.controlWidth;
    layout.childAlignment = c.align;
    // Set again for each case, so that a width given by the layout in the controlled case does not
    // carry over into the next.
    for (const auto& item : content->children()) item->rect()->sizeDelta.x = 100;
    const CanvasRect first = RectOf(*content->children()[0]);
    EXPECT_NEAR(first.min.x - 760, c.left, 0.01) << static_cast<int>(c.align) << " " << c.controlWidth;
    EXPECT_NEAR(first.max.x - 760, c.right, 0.01) << static_cast<int>(c.align) << " " << c.controlWidth;
    EXPECT_NEAR(first.max.y, 690 - 30, 0.01) << "the top padding";
  }
  EXPECT_FLOAT_EQ(content->rect()->sizeDelta.y, 30 + 10 * 90 + 9 * 10 + 10);
  content->children()[3]->SetActive(false);
  Frame();
  // Nine items and eight gaps are left: 30 + 810 + 80 + 10 = 930. The hidden item's gap goes away
  // along with its height.
  EXPECT_FLOAT_EQ(content->rect()->sizeDelta.y, 30 + 9 * 90 + 8 * 10 + 10) << "hidden items take no room";
}

TEST_F(ListTest, TheWheelScrollsWithinTheEnds) {
  // A negative turn moves down the list, by scrollSensitivity for each step.
  QueueWheel(world, kCentre, -3);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Offset(), 3 * list->scrollSensitivity);
  QueueWheel(world, kCentre, -100);
  Frame();
  Frame();
  // The content is 990 high and the view 300, so 690 is the furthest it can move. A normalized
  // position of 0 means the bottom end.
  EXPECT_FLOAT_EQ(Offset(), 990 - 300) << "no further than the last item";
  EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
  QueueWheel(world, kCentre, 100);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Offset(), 0);
  list->ScrollToTop();
  EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ListTest, DraggingAnItemScrollsTheListAndIsNoClick) {
  Frame();
  // 100 above the centre is y 640, inside the first item, which spans 600 to 690.
  const Vec2 onFirst = kCentre + Vec2(0, 100);
  QueuePointerDown(world, 0, onFirst);
  QueuePointerMove(world, 0, onFirst + Vec2(0, 60));
  // The whole gesture is queued before one frame runs, so a drag has to be recognised even when
  // press, move and release arrive together.
  QueuePointerUp(world, 0, onFirst + Vec2(0, 60));
  Frame();
  EXPECT_TRUE(clicked.empty());
  EXPECT_GT(Offset(), 50);
  Frame();
  Click(onFirst);
  // The list has moved under the point, so another item may be there now. Only the number of
  // clicks is checked, which shows that a plain click works again after a drag.
  ASSERT_EQ(clicked.size(), 1u);
}

TEST_F(ListTest, ItemsScrolledOutOfTheViewCannotBeClicked) {
  Frame();
  // Item 4 lies below the view's bottom edge until the list scrolls.
  const CanvasRect hidden = RectOf(*content->children()[4]);
  // Item 4 has its top at 690 - 4 * 100 = 290, below the view's edge at 390. Checking this first
  // ensures that the click really falls outside the view.
  ASSERT_LT(hidden.max.y, 540 - 150);
  Click(hidden.centre());
  EXPECT_TRUE(clicked.empty());
  ScrollRect& s = *list;
  s.SetVerticalNormalizedPosition(0);
  Frame();
  // The rectangle is asked for after scrolling. Item 9 now rests on the bottom edge of the view
  // and can be hit.
  Click(RectOf(*content->children()[9]).centre());
  EXPECT_EQ(clicked, std::vector<int>{9});
}

}  // namespace
}  // namespace fl::test
