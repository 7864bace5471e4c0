#include "ads/ad_trigger.h"

#include "ads/ad_manager.h"
#include "kit/show.h"
#include "kit/timed_task.h"
#include "platform/core/reflection.h"

namespace fl {

void AdTrigger::Update() {
  if (AdRate > 0) {
    AdRate -= time().deltaTime;
  } else {
    AdRate = kBetweenAdverts;
    ShowAdvert();
  }
  // After a reset AdRate is 200, so the warning hides in the advert's own frame.
  SetShown(AdTimeText, AdRate < kWarning);
}

// A turn that comes while the player races a clock is passed over, as a failed load is.
void AdTrigger::ShowAdvert() {
  if (TimedTask::AnyUp(world())) return;
  if (AdManager* manager = AdManager::Instance()) manager->ShowAdvert();
}

}  // namespace fl

using fl::AdTrigger;

FL_REGISTER(AdTrigger) {
  FL_FIELD(AdRate);
  FL_FIELD(AdTimeText);
  FL_FIELD(GameScene);
  FL_OP(ShowAdvert);
}
