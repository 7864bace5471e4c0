// The alert list of the heads-up display and its pool of boxes.
#include <string>

#include "kit/builder.h"
#include "kit/scene_order.h"
#include "kit/scene_parts.h"
#include "money/alert_tween.h"
#include "money/alerts.h"
#include "platform/ui/image.h"
#include "platform/ui/vertical_layout.h"

namespace fl {
namespace {

constexpr int kBoxes = 8;
constexpr float kListWidth = 560;
constexpr float kBoxHeight = 88;
constexpr Color kBoxColor = Color::FromBytes(26, 30, 42, 236);

SceneObject& BuildBox(Ui pool, int index) {
  Ui box = pool.Child("AlertBox" + std::to_string(index)).Pivot(0.5f, 1).Size(kListWidth, kBoxHeight).Box(kBoxColor);
  box.Child("Stripe").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(8, 0).Box(palette::kAccent).Passive();
  box.Child("Text").Anchors({0, 0}, {1, 1}).At(6, 3).Size(-48, -16).Words(
      "", {28, TextAnchor::MiddleLeft, palette::kText});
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
  Ui list = root.Child("AlertList").Anchor(1, 1).At(-28, -148).Size(kListWidth, 0);
  list.Add<VerticalLayout>([](VerticalLayout& l) { l.spacing = 12; });
  Ui pool = root.Child("AlertPool").Stretch();
  Alerts& alerts = root.Add<Alerts>();
  alerts.AlertContent = &list.object();
  for (int i = 0; i < kBoxes; ++i) alerts.AlertBox.push_back(&BuildBox(pool, i));
  for (const LocalText& t : kAlertTexts) {
    alerts.alertTetxtEng.emplace_back(t.en);
    alerts.alertTextRus.emplace_back(t.ru);
  }
}

const bool kAlertsSceneRegistered = [] {
  RegisterScenePart("Game", "alerts", {order::kAlerts, BuildAlerts, nullptr});
  return true;
}();

}  // namespace
}  // namespace fl
