/*
 * Sets the scrolled content's vertical anchored position to 0 by a delayed call that enabling the
 * component schedules.
 */
#include "phone/scroll_top_on_show.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void ScrollTopOnShow::OnEnable() { Invoke("Delayed", kDelaySeconds); }

void ScrollTopOnShow::Delayed() {
  if (rect) rect->EnsureRect().anchoredPosition.y = 0;
}

}  // namespace fl

using fl::ScrollTopOnShow;

FL_REGISTER(ScrollTopOnShow) {
  FL_FIELD(rect);
  FL_OP(Delayed);
}
