/*
 * Looks up the live Notices afresh at every call.
 */
#include "kit/services/notices.h"

namespace fl {

void RaiseAlert(int id) {
  if (Notices* notices = Notices::Instance()) notices->SetAlert(id);
}

}  // namespace fl
