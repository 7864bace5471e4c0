/*
 * Serves adverts from a fixed in-memory list and draws them as a full-screen canvas built in code.
 * The provider decides when it creates an interstitial whether that one can load, so Initialize
 * must come before CreateInterstitial. Show builds the canvas in the current world, and the screen
 * component on it then runs by itself, counting down and holding the game's input. Closing it
 * reaches the interstitial again only through the onClosed callback.
 */
#include "ads/house_adverts.h"

#include <cmath>
#include <string>

#include "content/advert_strings.h"
#include "kit/builder.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/input/input_system.h"
#include "platform/ui/label.h"

namespace fl {
namespace {

constexpr int kAdvertLayer = 90;  // over everything of the game, under a loading screen
constexpr Color kBackdrop{0.01f, 0.01f, 0.03f, 0.92f};
constexpr Color kCard = Color::FromBytes(250, 248, 244);
constexpr Color kInk = Color::FromBytes(28, 32, 44);
constexpr Color kInkDim = Color::FromBytes(96, 104, 120);
constexpr Color kCloseColor = Color::FromBytes(40, 44, 58);
constexpr Color kWhiteInk{1, 1, 1, 1};

// The advert's screen in the scene that is up; it goes when closed.
HouseAdvertScreen& BuildAdvertScreen(World& world, const text::HouseAdvert& advert) {
  Ui canvas = Ui::Canvas(world, "HouseAdvert", kAdvertLayer);
  canvas.Child("Backdrop").Stretch().Box(kBackdrop);  // takes every touch meant for the game
  Ui card = canvas.Child("AdvertCard").Anchor(0.5f, 0.5f).Size(1100, 760).Box(kCard);
  card.Child("AdvertLabel")
      .Anchor(0, 1)
      .Pivot(0, 1)
      .At(28, -22)
      .Size(240, 40)
      .Text(text::AdvertLabel, style::kLabel.Bold().Left().In(kInkDim));
  card.Child("Picture").Anchor(0.5f, 1).At(0, -90).Size(300, 300).Icon(advert.picture).Passive();
  card.Child("Headline").Anchor(0.5f, 1).At(0, -420).Size(1000, 90).Text(advert.headline, style::kBanner.In(kInk));
  card.Child("Body").Anchor(0.5f, 1).At(0, -520).Size(960, 110).Text(advert.body,
                                                                     style::kSubheading.Regular().In(kInkDim));
  // Shares the card's top right corner with the close button; Update empties this text in the same
  // frame it shows the button.
  Label& countdown = card.Child("Countdown")
                         .Anchor(1, 1)
                         .Pivot(1, 1)
                         .At(-28, -22)
                         .Size(80, 60)
                         .Words("", style::kSubheadingLarge.Right().In(kInkDim))
                         .label();
  Ui close = card.Child("CloseButton")
                 .Anchor(1, 1)
                 .Pivot(1, 1)
                 .At(-20, -20)
                 .Size(260, 72)
                 .Button(kCloseColor, Feedback::SoundOnly);
  close.Caption(text::AdvertClose, style::kButton.In(kWhiteInk));
  // Bound by name, so the string must match the Close operation registered at the end of the file.
  close.Calls(canvas.object(), "Close");
  close.Active(false);
  return canvas.Add<HouseAdvertScreen>([&](HouseAdvertScreen& s) {
    s.CloseButton = &close.object();
    s.CountdownText = &countdown;
  });
}

class HouseInterstitial : public ads::Interstitial {
 public:
  HouseInterstitial(bool serves, size_t advert) : serves_(serves), advert_(advert) {}

  // Raises its result before returning, so handlers must be attached before the call, as
  // AdManager::RequestInterstitial does.
  void LoadAd(const ads::AdRequest&) override {
    if (!serves_) {
      OnAdFailedToLoad.Raise("no house advert for this application or unit");
      return;
    }
    loaded_ = true;
    OnAdLoaded.Raise();
  }
  bool IsLoaded() const override { return loaded_; }

  // An interstitial is shown once. Its events outlive the screen only as long as it does.
  void Show() override {
    World* world = World::CurrentOrNull();
    // With no world the advert stays loaded and can still be shown later.
    if (!loaded_ || !world) return;
    loaded_ = false;
    OnAdOpening.Raise();
    // The running number wraps round the list: with three adverts, number 4 shows index 1.
    HouseAdvertScreen& screen = BuildAdvertScreen(*world, text::kHouseAdverts[advert_ % text::kHouseAdverts.size()]);
    // The screen can outlive this object, since AdManager::ShowAdvert replaces its interstitial
    // right after Show. The weak pointer expires with life_, so a late close skips the event
    // instead of using a dangling this.
    screen.onClosed = [alive = std::weak_ptr<int>(life_), this] {
      if (!alive.expired()) OnAdClosed.Raise();
    };
  }

 private:
  bool serves_;
  size_t advert_;
  bool loaded_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class HouseProvider : public ads::Provider {
 public:
  void Initialize(const std::string& appId) override { initialised_ = appId == ads::kHouseAppId; }
  std::unique_ptr<ads::Interstitial> CreateInterstitial(const std::string& unitId) override {
    // The number advances even for a unit that will fail to load.
    return std::make_unique<HouseInterstitial>(initialised_ && unitId == ads::kHouseInterstitial, next_++);
  }

 private:
  bool initialised_ = false;
  size_t next_ = 0;  // the adverts take turns
};

}  // namespace

std::shared_ptr<ads::Provider> ads::MakeHouseProvider() { return std::make_shared<HouseProvider>(); }

void HouseAdvertScreen::OnEnable() {
  shownFor = 0;
  HoldGameInput(true);
}

void HouseAdvertScreen::Update() {
  // Unscaled time keeps the countdown running when game time is slowed or stopped.
  shownFor += time().unscaledDeltaTime;
  const bool closable = shownFor >= kCloseAfter;
  SetShown(CloseButton, closable);
  if (CountdownText) {
    // Rounding up means 0.4 seconds shown reads "3" and 2.5 reads "1"; zero never appears.
    CountdownText->text =
        closable ? std::string() : std::to_string(static_cast<int>(std::ceil(kCloseAfter - shownFor)));
  }
}

// The hold ends when the last advert on screen goes.
void HouseAdvertScreen::OnDisable() {
  for (const HouseAdvertScreen* other : world().FindObjectsOfType<HouseAdvertScreen>()) {
    if (other != this) return;
  }
  HoldGameInput(false);
}

void HouseAdvertScreen::Close() {
  // Checked here too, because Close is a registered operation and can be called without the
  // button.
  if (shownFor < kCloseAfter) return;
  object().SetActive(false);
  world().Destroy(object());
  if (onClosed) onClosed();
}

}  // namespace fl

using fl::HouseAdvertScreen;

FL_REGISTER(HouseAdvertScreen) {
  FL_FIELD(CloseButton);
  FL_FIELD(CountdownText);
  FL_FIELD(shownFor);
  FL_OP(Close);
}
