// The adverts in the scenes: the service with the title, the countdown and its warning on the
// game scene's heads-up display.
#include "ads/ad_manager.h"
#include "ads/ad_trigger.h"
#include "ads/ads_module.h"
#include "ads/house_adverts.h"
#include "content/advert_strings.h"
#include "kit/builder.h"

namespace fl {
namespace {

constexpr Color kWarningBox = Color::FromBytes(20, 24, 36, 210);

void BuildAdvertCountdown(SceneParts& parts) {
  SceneObject& trigger = parts.world().CreateObject("AdTrigger");
  Ui hud(*parts.Get(key::kHUD));
  Ui warning = hud.Child("AdTimeText").Anchor(0.5f, 1).At(0, -24).Size(620, 64).Box(kWarningBox).Passive();
  warning.Child("Text").Stretch().Text(text::AdvertComing, style::kBodyLarge.Bold());
  warning.Active(false);
  trigger.AddComponent<AdTrigger>([&](AdTrigger& t) { t.AdTimeText = &warning.object(); });
}

}  // namespace

void BuildAdManager(World& world) {
  world.CreateObject("AdManager").AddComponent<AdManager>([](AdManager& m) {
    m.AppID = ads::kHouseAppId;
    m.interstitialID = ads::kHouseInterstitial;
  });
}

const ScenePart kAdvertPart{"adverts", BuildAdvertCountdown, nullptr};

}  // namespace fl
