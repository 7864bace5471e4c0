/*
 * Counts down frame by frame and asks the shared manager for an advert when time runs out.
 */
#include "ads/ad_trigger.h"

#include "ads/ad_manager.h"
#include "kit/show.h"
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

void AdTrigger::ShowAdvert() {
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
