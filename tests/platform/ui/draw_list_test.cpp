// The interface's triangles come in one segment per canvas, each marked when it may differ from
// what the renderer took last: a change stays marked until it is taken, however often the list is
// made before; a canvas that only moves in the drawing order is not sent again.
#include <algorithm>

#include "platform/render/ui_draw_list.h"
#include "platform/ui/ui_draw.h"
#include "ui_fixture.h"

namespace fl::test {
namespace {

class DrawListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Panel(*canvas, "Back", {-300, 0}, {400, 400});
    top = &world.CreateObject("Top");
    top->EnsureRect();
    top->AddComponent<Canvas>().sortOrder = 1;
    front = Panel(*top, "Front", {300, 0}, {400, 400}).GetComponent<Image>();
  }

  // What the renderer does once it has sent them.
  void Take() {
    for (UiSegment& s : list.segments) s.dirty = false;
  }
  const UiSegment* SegmentOf(const SceneObject* root) const {
    const auto it =
        std::find_if(list.segments.begin(), list.segments.end(), [&](const UiSegment& s) { return s.key == root; });
    return it == list.segments.end() ? nullptr : &*it;
  }
  bool Dirty(const SceneObject* root) const {
    const UiSegment* s = SegmentOf(root);
    EXPECT_NE(s, nullptr) << root->name() << " has no segment";
    return s && s->dirty;
  }

  SceneObject* top = nullptr;
  Image* front = nullptr;
  UiDrawList list;
};

TEST_F(DrawListTest, AChangeStaysMarkedUntilTheRendererTakesIt) {
  BuildUiDrawList(world, list);
  ASSERT_EQ(list.segments.size(), 2u);
  EXPECT_TRUE(Dirty(canvas) && Dirty(top)) << "new segments are sent";
  Take();
  BuildUiDrawList(world, list);
  EXPECT_FALSE(Dirty(canvas) || Dirty(top)) << "nothing changed";
  front->color = {1, 0, 0, 1};
  BuildUiDrawList(world, list);
  EXPECT_TRUE(Dirty(top));
  EXPECT_FALSE(Dirty(canvas));
  BuildUiDrawList(world, list);
  EXPECT_TRUE(Dirty(top)) << "made again before it was drawn: the change is still to be sent";
  Take();
  BuildUiDrawList(world, list);
  EXPECT_FALSE(Dirty(top));
  // Each segment's indices count from its own first vertex, so it draws from buffers of its own.
  for (const UiSegment& s : list.segments) {
    for (uint32_t i = s.firstIndex; i < s.firstIndex + s.indexCount; ++i) EXPECT_LT(list.indices[i], s.vertexCount);
  }
}

TEST_F(DrawListTest, ACanvasMovedInTheDrawingOrderIsNotSentAgain) {
  BuildUiDrawList(world, list);
  Take();
  top->GetComponent<Canvas>()->sortOrder = -1;
  BuildUiDrawList(world, list);
  ASSERT_EQ(list.segments.size(), 2u);
  EXPECT_EQ(list.segments[0].key, top) << "it draws first now";
  EXPECT_FALSE(Dirty(canvas) || Dirty(top));
}

}  // namespace
}  // namespace fl::test
