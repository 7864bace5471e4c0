/*
 * Holds one provider for the whole process and forwards initialisation and advert creation to it,
 * falling back to an advert that cannot load.
 */
#include "platform/app/advertising.h"

namespace fl::ads {
namespace {

std::shared_ptr<Provider>& Installed() {
  static std::shared_ptr<Provider> provider;
  return provider;
}

class NoAdvert : public Interstitial {
 public:
  // The failure is raised inside this call, so a handler must be added before LoadAd.
  void LoadAd(const AdRequest&) override { OnAdFailedToLoad.Raise("no advertising provider"); }
  bool IsLoaded() const override { return false; }
  void Show() override {}
};

}  // namespace

void SetProvider(std::shared_ptr<Provider> provider) { Installed() = std::move(provider); }

void Initialize(const std::string& appId) {
  if (Installed()) Installed()->Initialize(appId);
}

std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) {
  if (Installed()) return Installed()->CreateInterstitial(unitId);
  return std::make_unique<NoAdvert>();
}

}  // namespace fl::ads
