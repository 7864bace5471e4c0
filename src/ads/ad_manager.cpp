#include "ads/ad_manager.h"

#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/input/input_system.h"

namespace fl {

// The title builds one every time it comes up; the first one made stays for the whole run.
void AdManager::Awake() {
  for (AdManager* other : world().FindObjectsOfType<AdManager>(true)) {
    if (other != this) {
      duplicate_ = true;
      world().Destroy(object());
      return;
    }
  }
}

void AdManager::Start() {
  // The flag set in Awake keeps a duplicate from initialising the provider again or requesting an
  // advert.
  if (duplicate_) return;
  world().DontDestroyOnLoad(object());
  ads::Initialize(AppID);
  RequestInterstitial();
}

void AdManager::RequestInterstitial() {
  // Assigning here destroys the interstitial held before.
  interstitialAd = ads::CreateInterstitial(interstitialID);
  // Handlers go on before LoadAd, so a load that finishes at once still reaches them.
  interstitialAd->OnAdLoaded.Add([this] { HandleOnAdLoaded(); });
  interstitialAd->OnAdFailedToLoad.Add([this](const std::string& why) { HandleOnAdFailedToLoad(why); });
  interstitialAd->OnAdOpening.Add([this] { HandleOnAdOpened(); });
  interstitialAd->OnAdClosed.Add([this] { HandleOnAdClosed(); });
  interstitialAd->LoadAd(ads::AdRequest::Default());
}

void AdManager::ShowAdvert() {
  // One advert at a time: while one holds the screen the next waits for its own turn.
  if (GameInputHeld()) return;
  if (!interstitialAd || !interstitialAd->IsLoaded()) return;
  interstitialAd->Show();
  RequestInterstitial();
}

}  // namespace fl

using fl::AdManager;

FL_REGISTER(AdManager) {
  FL_FIELD(AppID);
  FL_FIELD(interstitialID);
  FL_OP(ShowAdvert);
  FL_OP(RequestInterstitial);
  c.Reported(
      "interstitialAd",
      [](const AdManager& m) { return m.AdvertLoaded() ? "loaded" : (m.interstitialAd ? "not loaded" : "none"); },
      "interstitialAd is the provider's");
}
