/*
 * Turns each notice into an English and Russian pair of texts and puts it in the first idle box of
 * the pool. SetAlert and the two money methods all end in Show, where ShowFreeBox claims a box and
 * Write fills its labels in the current language. The pair stays in boxTexts_ under the box's pool
 * index, so OnLanguageChanged can rewrite boxes already up. Separately, LateUpdate places the list
 * each frame, measuring from the resting offset that Start recorded.
 */
#include "money/alerts.h"

#include <algorithm>
#include <cmath>

#include "kit/keep_clear.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_state.h"
#include "settings/language_manager.h"
#include "ui/number_format.h"

namespace fl {
namespace {

constexpr int kNoAlert = 999;
constexpr double kRepeatSeconds = 1;            // game seconds
constexpr float kClearGap = 12;                 // canvas units between the list and what it leaves clear
constexpr float kSmallestShownAmount = 0.005f;  // what an amount needs to read as a cent

std::string Amount(std::string_view prefix, float value, int language) {
  return std::string(prefix) + FormatMoney(value, language);
}

}  // namespace

void Alerts::SetAlert(int _value) {
  if (!Known(_value)) {
    Log("Alerts: there is no alert " + std::to_string(_value) + "; nothing shown");
    return;
  }
  // Compares with the latest id alone: 3, 3 in quick succession shows one notice, while 3, 4, 3
  // asks for three.
  if (_value == tempAlertValue) return;
  tempAlertValue = _value;
  StartRoutine(Rate());
  Show({alertTetxtEng[static_cast<size_t>(_value)], alertTextRus[static_cast<size_t>(_value)]});
}

// An amount that reads as 0.00 moved nothing the player could see: no notice for it.
void Alerts::SetPaycheckAlert(float _value) {
  if (std::fabs(_value) < kSmallestShownAmount) return;
  Show({Amount(text::PaycheckPrefix.en, _value, kEnglish), Amount(text::PaycheckPrefix.ru, _value, kRussian)});
}

void Alerts::SetRemoveBalanceAlert(float _value) {
  if (std::fabs(_value) < kSmallestShownAmount) return;
  Show({Amount(text::PaymentPrefix.en, _value, kEnglish), Amount(text::PaymentPrefix.ru, _value, kRussian)});
}

Routine Alerts::Rate() {
  co_await WaitSeconds(kRepeatSeconds);
  tempAlertValue = kNoAlert;
}

bool Alerts::Known(int id) const {
  // The sign is tested before the cast, since a negative id would turn into a huge index. Both
  // lists must hold the id, because SetAlert reads both.
  return id >= 0 && static_cast<size_t>(id) < alertTetxtEng.size() && static_cast<size_t>(id) < alertTextRus.size();
}

// The newest notice goes to the end of the list.
SceneObject* Alerts::ShowFreeBox(const BoxTexts& texts) {
  // Keeps one slot per pool box. The slot goes by the index in AlertBox, which stays the same when
  // the box moves to another parent.
  boxTexts_.resize(AlertBox.size());
  for (size_t i = 0; i < AlertBox.size(); ++i) {
    SceneObject* box = AlertBox[i];
    if (!box || box->activeInHierarchy()) continue;
    if (AlertContent) box->SetParent(AlertContent);
    box->SetActive(true);
    boxTexts_[i] = texts;
    return box;
  }
  return nullptr;
}

void Alerts::Show(BoxTexts texts) {
  if (SceneObject* box = ShowFreeBox(texts)) Write(*box, texts);
}

void Alerts::Write(SceneObject& box, const BoxTexts& texts) const {
  const std::string* text = ChooseText(CurrentLanguage(), texts.english, texts.russian);
  if (!text) return;
  std::vector<Label*> labels;
  box.GetComponentsInChildren(labels, false);
  for (Label* label : labels) label->text = *text;
}

void Alerts::Start() {
  if (AlertContent && AlertContent->rect()) top_ = AlertContent->rect()->anchoredPosition.y;
}

// From this frame's layout: the list's top comes down below every marked element up that spans
// any of its width, and goes back up when they go.
void Alerts::LateUpdate() {
  if (!AlertContent || !AlertContent->rect()) return;
  const UiFrame& frame = UiStateOf(world()).frame;
  const UiNode* list = frame.Find(AlertContent);
  if (!list) return;
  const float height = frame.scale.size.y;
  const float left = list->toCanvas.Apply(list->rect.min).x;
  const float right = list->toCanvas.Apply(list->rect.max).x;
  // Heights here count up from the canvas bottom, and top_ is an offset from its top edge. With
  // height 1080 and top_ -28 the list rests at 1052; a marked element whose bottom is at 900
  // brings it down to 888, stored as -192.
  float top = height + top_;
  for (const KeepClear* mark : KeepClear::Enabled()) {
    const UiNode* node = &mark->world() == &world() ? frame.Find(&mark->object()) : nullptr;
    if (!node) continue;
    const Vec2 a = node->toCanvas.Apply(node->rect.min);
    const Vec2 b = node->toCanvas.Apply(node->rect.max);
    const bool across = std::min(a.x, b.x) < right && std::max(a.x, b.x) > left;
    const float bottom = std::min(a.y, b.y);
    // Elements no more than one unit high are passed over, and the lowest limit among the rest
    // wins, whatever order the marks come in.
    if (across && std::max(a.y, b.y) > bottom + 1 && bottom - kClearGap < top) top = bottom - kClearGap;
  }
  AlertContent->rect()->anchoredPosition.y = top - height;
}

void Alerts::OnLanguageChanged() {
  // boxTexts_ is empty until the first notice looks for a box, hence the second bound.
  for (size_t i = 0; i < AlertBox.size() && i < boxTexts_.size(); ++i) {
    if (AlertBox[i] && AlertBox[i]->activeInHierarchy()) Write(*AlertBox[i], boxTexts_[i]);
  }
}

// Walks the list's children rather than boxTexts_, because the pool's order is not the order on
// screen.
std::vector<std::string> Alerts::ShownTexts() const {
  std::vector<std::string> texts;
  if (!AlertContent) return texts;
  for (const auto& child : AlertContent->children()) {
    if (!child->activeInHierarchy()) continue;
    if (const Label* label = child->GetComponentInChildren<Label>()) texts.push_back(label->text);
  }
  return texts;
}

}  // namespace fl

using fl::Alerts;

FL_REGISTER(Alerts) {
  FL_FIELD(AlertBox);
  FL_FIELD(AlertContent);
  FL_FIELD(tempAlertValue);
  FL_FIELD(alertTextRus);
  FL_FIELD(alertTetxtEng);
  FL_OP(SetAlert);
  FL_OP(SetPaycheckAlert);
  FL_OP(SetRemoveBalanceAlert);
}
