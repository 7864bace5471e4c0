/*
 * Copies four figures of the DarEzido instance into labels, once on each enabling and whenever
 * UpdateStatValue is called by name; a change of the figures does not reach the page by itself.
 */
#include "careers/darezido/darezido_statistic.h"

#include "careers/darezido/darezido.h"
#include "platform/core/reflection.h"
#include "platform/ui/label.h"
#include "ui/number_format.h"

namespace fl {

void DarEzidoStatistic::UpdateStatValue() {
  const DarEzido* channel = DarEzido::Instance();
  // With no channel the labels keep the text they had.
  if (!channel) return;
  if (viewsText) viewsText->text = FormatN0(static_cast<float>(channel->Views));
  if (subsText) subsText->text = FormatN0(static_cast<float>(channel->Subs));
  if (streamCountText) streamCountText->text = FormatN0(static_cast<float>(channel->StreamCount));
  if (revenueText) revenueText->text = FormatPaid(channel->Revenue);
}

}  // namespace fl

using fl::DarEzidoStatistic;

FL_REGISTER(DarEzidoStatistic) {
  FL_FIELD(viewsText);
  FL_FIELD(subsText);
  FL_FIELD(streamCountText);
  FL_FIELD(revenueText);
  FL_OP(UpdateStatValue);
}
