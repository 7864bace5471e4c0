// Several needs at zero at once: each brings up its overlay and its warning, and the warnings
// stack one above the other, none over another, and nothing the other overlays draw (a tint, the
// smudges, the drooping eyelids) lies over a warning, at every screen shape and in both languages.
// Each warning goes with its need: a need raised again takes its warning away.
#include <string>
#include <vector>

#include "content/strings.h"
#include "platform/render/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_layout.h"
#include "support/game_fixture.h"
#include "support/ui_rects.h"

namespace fl::test {
namespace {

const char* const kNeedOverlays[] = {"HungryScreen", "PeeScreen", "SleepyScreen", "DirtinessScreen"};
const char* const kNeedNames[] = {"hunger", "toilet", "sleep", "shower"};
const LocalText* const kNeedWarningTexts[] = {&text::Starving, &text::NeedToilet, &text::Exhausted, &text::NeedShower};

struct WarningShape {
  int width, height;
};
const WarningShape kWarningShapes[] = {{720, 1280}, {1280, 720}, {2048, 1536}, {2560, 1080}};

class NeedWarnings : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame(GetParam()));
    for (const char* need : kNeedNames) ASSERT_EQ(Do(std::string("set Needs.") + need + " 0"), "ok");
    Do("step 1.2");
  }

  // The box the warning of that text stands in.
  SceneObject* Warning(const LocalText& wanted) {
    const std::string_view shown = GetParam() == 1 ? wanted.ru : wanted.en;
    for (Label* label : world().FindObjectsOfType<Label>(true)) {
      if (label->text == shown) return label->object().parent();
    }
    return nullptr;
  }

  static bool Within(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->parent()) {
      if (object == ancestor) return true;
    }
    return false;
  }
};

TEST_P(NeedWarnings, StackClearOfEachOtherAndOfEveryOverlay) {
  std::vector<SceneObject*> overlays, warnings;
  for (const char* name : kNeedOverlays) {
    SCOPED_TRACE(name);
    overlays.push_back(world().Find(name));
    warnings.push_back(Warning(*kNeedWarningTexts[overlays.size() - 1]));
    ASSERT_NE(overlays.back(), nullptr);
    ASSERT_NE(warnings.back(), nullptr);
    EXPECT_TRUE(overlays.back()->activeInHierarchy());
    EXPECT_TRUE(warnings.back()->activeInHierarchy()) << "the warning shows with its overlay";
    const Label* text = warnings.back()->GetComponentInChildren<Label>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text.empty());
  }
  for (const WarningShape& shape : kWarningShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreenSize(world(), shape.width, shape.height);
    const UiFrame frame = LayOutUi(world());
    for (size_t w = 0; w < warnings.size(); ++w) {
      SCOPED_TRACE(kNeedOverlays[w]);
      const UiNode* node = frame.Find(warnings[w]);
      ASSERT_NE(node, nullptr);
      EXPECT_GE(node->alpha, 0.99f) << "not faded";
      const CanvasRect rect = OnCanvas(*node);
      for (size_t other = w + 1; other < warnings.size(); ++other) {
        EXPECT_FALSE(Overlap(rect, OnCanvas(frame, warnings[other]))) << "over " << kNeedOverlays[other];
      }
      // What is drawn after the warning is drawn over it.
      for (size_t i = static_cast<size_t>(node - frame.nodes.data()) + 1; i < frame.nodes.size(); ++i) {
        const UiNode& later = frame.nodes[i];
        for (size_t o = 0; o < overlays.size(); ++o) {
          if (Within(later.object, overlays[o]) && !Within(later.object, warnings[w]) &&
              Overlap(rect, OnCanvas(later))) {
            ADD_FAILURE() << later.object->name() << " of " << kNeedOverlays[o] << " is drawn over the warning";
          }
        }
      }
    }
  }
  SetScreenSize(world(), 1280, 720);
  ASSERT_EQ(Do("call Needs.TakeHunger 30"), "ok");
  EXPECT_FALSE(warnings[0]->activeInHierarchy()) << "eaten: the hunger warning goes";
  EXPECT_TRUE(warnings[1]->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Languages, NeedWarnings, ::testing::Values(0, 1),
                         [](const auto& c) { return c.param == 0 ? std::string("English") : std::string("Russian"); });

}  // namespace
}  // namespace fl::test
