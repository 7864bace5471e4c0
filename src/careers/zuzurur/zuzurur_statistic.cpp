/*
 * Fills the labels of the statistics page each time the component is enabled: three figures are
 * read from the preference store, the video count is asked of the linked content object, and a
 * label that is null is skipped.
 */
#include "careers/zuzurur/zuzurur_statistic.h"

#include <string>

#include "careers/zuzurur/zuzurur_content.h"
#include "kit/pref_keys.h"
#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "ui/number_format.h"

namespace fl {

void ZuzUrurStatistic::OnEnable() {
  const PrefStore& store = Prefs();
  if (views) views->text = FormatN0(static_cast<float>(keys::ReadInt(store, keys::ZuzUrurViews, 0)));
  if (subs) subs->text = FormatN0(static_cast<float>(keys::ReadInt(store, keys::ZuzUrurSubs, 0)));
  // The count is not read from the store, so without a content object the label shows 0.
  if (videoCounts) videoCounts->text = std::to_string(content ? content->VideoCount() : 0);
  if (revenue) revenue->text = FormatPaid(keys::ReadFloat(store, keys::ZuzUrurRevenue, 0));
}

}  // namespace fl

using fl::ZuzUrurStatistic;

FL_REGISTER(ZuzUrurStatistic) {
  FL_FIELD(views);
  FL_FIELD(subs);
  FL_FIELD(videoCounts);
  FL_FIELD(revenue);
  FL_FIELD(content);
}
