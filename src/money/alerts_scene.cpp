// The alert list of the heads-up display and its pool of boxes.
#include <string>

#include "kit/builder.h"
#include "kit/scene_parts.h"
#include "money/alert_tween.h"
#include "money/alerts.h"
#include "money/money_module.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/vertical_layout.h"

namespace fl {
namespace {

constexpr int kBoxes = 8;
constexpr float kListWidth = 460;
constexpr float kBoxHeight = 88;
constexpr float kSpacing = 12;
// The list hangs from the top edge between the first-message tip at the top centre and the column
// of the pause, phone and tools buttons, so no box ever lies over a control; the whole pool
// stacked ends well above the bottom edge. Anchored to the right edge, it keeps that place at
// every window shape. On a phone held upright it starts below the needs panel, which the
// narrower screen brings over to its column.
constexpr float kMargin = 28;
constexpr float kRightOfList = kMargin + 110 + 20;  // the button column's width and a gap
constexpr float kBelowNeeds = kMargin + 340 + 32;   // the needs panel's height and a gap
constexpr Color kBoxColor = Color::FromBytes(26, 30, 42, 236);

SceneObject& BuildBox(Ui pool, int index) {
  Ui box = pool.Child("AlertBox" + std::to_string(index)).Pivot(0.5f, 1).Size(kListWidth, kBoxHeight).Box(kBoxColor);
  box.Child("Stripe").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(8, 0).Box(palette::kAccent).Passive();
  box.Child("Text").Anchors({0, 0}, {1, 1}).At(6, 3).Size(-48, -16).Words("", style::kBodyLarge.Left());
  Ui bar = box.Child("TimeBar").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 6).Bar(palette::kAccent);
  Image* timeBar = &bar.image();
  SceneObject* holder = &pool.object();
  box.Add<AlertTween>([&](AlertTween& t) {
    t._duration = 0.22f;
    t._delay = 0.04f;
    t.DisableTransform = holder;
    t.timeImg = timeBar;
    t.inType = Ease::OutBack;
    t.outType = Ease::InCubic;
  });
  box.Active(false);
  return box.object();
}

void BuildAlerts(SceneParts& parts) {
  Ui root = Ui::Canvas(parts.world(), "Alerts", 20);
  // Notices only tell: a tap or a click goes through them to whatever lies behind.
  root.Add<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
  Ui list = root.Child("AlertList").Anchor(1, 1).At(-kRightOfList, -kMargin).Size(kListWidth, 0);
  list.Upright([](Ui& u) { u.At(-kRightOfList, -kBelowNeeds); });
  list.Add<VerticalLayout>([](VerticalLayout& l) { l.spacing = kSpacing; });
  Ui pool = root.Child("AlertPool").Stretch();
  Alerts& alerts = root.Add<Alerts>();
  alerts.AlertContent = &list.object();
  for (int i = 0; i < kBoxes; ++i) alerts.AlertBox.push_back(&BuildBox(pool, i));
  for (const LocalText& t : kAlertTexts) {
    alerts.alertTetxtEng.emplace_back(t.en);
    alerts.alertTextRus.emplace_back(t.ru);
  }
}

}  // namespace

const ScenePart kAlertsPart{"alerts", BuildAlerts, nullptr};
}  // namespace fl
