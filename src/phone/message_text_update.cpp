#include "phone/message_text_update.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"

namespace fl {

void MessageTextUpdate::OnEnable() { StartRoutine(Refresh()); }

Routine MessageTextUpdate::Refresh() {
  co_await WaitRealSeconds(kBlinkSeconds);
  if (scrollContent) scrollContent->SetActive(false);
  co_await WaitRealSeconds(kBlinkSeconds);
  if (scrollContent) scrollContent->SetActive(true);
}

}  // namespace fl

using fl::MessageTextUpdate;

FL_REGISTER(MessageTextUpdate) { FL_FIELD(scrollContent); }
