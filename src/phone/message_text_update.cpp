/*
 * Each enable starts a coroutine that waits 0.05 real seconds, hides the list, waits as long again
 * and shows it.
 */
#include "phone/message_text_update.h"

#include "kit/show.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void MessageTextUpdate::OnEnable() { StartRoutine(Refresh()); }

Routine MessageTextUpdate::Refresh() {
  co_await WaitRealSeconds(kBlinkSeconds);
  Hide(scrollContent);
  co_await WaitRealSeconds(kBlinkSeconds);
  Show(scrollContent);
}

}  // namespace fl

using fl::MessageTextUpdate;

FL_REGISTER(MessageTextUpdate) { FL_FIELD(scrollContent); }
