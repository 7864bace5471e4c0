#pragma once
// One stream, played as a memory card game: a few required smileys to remember, then a run of
// cards, each swiped to the green side (its smiley is required) or the red one (it is not).
// Right answers bring views, subscribers and, for partners, revenue; wrong ones cut them. The
// stream's reputation is set by its category at the start. Nothing reaches the channel until the
// totals are applied: by the finish screen's button, or by closing the window once every card is
// judged. A stream left before that (its leave button, confirmed) brings nothing.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {

class AudioClip;
class DarEzidoComments;
class Image;
class Label;
class Sprite;

// How many cards a stream deals and how many required smileys it draws, by the streams played before.
struct StreamSize {
  int cards;
  int required;
};
StreamSize StreamSizeFor(int streamCount);
// The smileys a stream draws from: the first two while the channel is new, then all of them.
size_t SmileyPoolFor(int streamCount, size_t smileys);

class DarEzidoStreamingProcess : public Component {
 public:
  static constexpr int kBeginnerStreams = 2;  // up to this many streams the pool is the first two
  static constexpr size_t kBeginnerPool = 2;

  SceneObject* HowToPlay = nullptr;
  SceneObject* STARTSCREEN = nullptr;
  SceneObject* CardGameScreen = nullptr;
  int viewState = 0;
  int subState = 0;
  int repState = 0;
  int revenueState = 0;
  int viewTier = 0;
  int subsTier = 0;
  int repTier = 0;
  int revenueTier = 0;
  int views = 0;
  int subs = 0;
  int rep = 0;
  float revenue = 0;
  Label* viewsText = nullptr;
  Label* subsText = nullptr;
  Label* repText = nullptr;
  Label* revenueText = nullptr;
  Color PositiveValueColor{1, 1, 1, 1};
  Color NegativeValueColor{1, 0, 0, 1};
  int CardCount = 0;
  int MaxCardCount = 0;
  Label* CurrentCardCount = nullptr;
  Image* mainImage = nullptr;
  std::vector<Sprite*> SmileImages;
  int CurrentImageState = 0;
  int RequiredLenght = 0;
  std::vector<Sprite*> RequiredSprites;
  std::vector<Image*> RequireShowImages;
  AudioClip* SuccessClip = nullptr;
  AudioClip* FailureClip = nullptr;
  AudioClip* completeClip = nullptr;
  SceneObject* GreenMarkPos = nullptr;
  SceneObject* RedMarkPos = nullptr;
  Image* Mark = nullptr;
  Sprite* GMark = nullptr;
  Sprite* RMark = nullptr;
  SceneObject* FinishScreen = nullptr;
  Label* totalViews = nullptr;
  Label* totalSubs = nullptr;
  Label* totalRep = nullptr;
  Label* totalRevenue = nullptr;
  SceneObject* LoadingScreen = nullptr;
  DarEzidoComments* comments = nullptr;
  SceneObject* LeaveButton = nullptr;
  SceneObject* LeaveConfirm = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void SetCategoryState(int _view, int _subs, int _rep, int _revenue);
  void SetCategoryTiers(int _view, int _subs, int _rep, int _revenue);
  void SetViews(int _value);
  void SetSubs(int _value);
  void SetRep(int _value);
  void SetRevenue(float _value);
  void RandomizeSmileys(int _value);
  void RandomizeCard();
  void CardSelect(std::string _side);
  void Success();
  void Failure();
  void SetCurrentCardCount(int _value);
  Routine Complete();
  void SetTotal();
  void ApplyTotal();
  void HowToPlayReaded();
  // The leave button asks first; the confirmation ends the stream with nothing credited.
  void AskLeave();
  void KeepStreaming();
  void LeaveStream();
  // Every card is judged: the totals are the stream's for good.
  bool Finished() const { return MaxCardCount > 0 && CardCount >= MaxCardCount; }

 private:
  size_t Pool() const;
  bool Required(const Sprite* sprite) const;
  void ShowTotal(Label* label, float total, const std::string& text) const;
  void PopMark(bool right, bool green);
  void ShowRequired();
  void Credit();
  bool applied_ = false;
};

}  // namespace fl
