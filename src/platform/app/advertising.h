#pragma once
// The advertising interface: interstitial adverts from whichever provider the game installs.
// The calls come in the order a game makes them: initialise with the application id, create an
// interstitial for a unit id, subscribe to its events, load it with a request, ask whether it is
// loaded, show it. Events arrive on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fl::ads {

// What a load asks for; the default request asks for nothing in particular.
struct AdRequest {
  static AdRequest Default() { return {}; }
};

template <class... Args>
class AdEvent {
 public:
  void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void Raise(Args... args) const {
    for (const auto& h : std::vector(handlers_)) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;  // why
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
};

class Provider {
 public:
  virtual ~Provider() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
};

// The provider the game uses from now on (nullptr: none, and every advert fails to load).
void SetProvider(std::shared_ptr<Provider> provider);

void Initialize(const std::string& appId);
// An interstitial for the unit; without a provider one that only ever fails to load.
std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId);

}  // namespace fl::ads
