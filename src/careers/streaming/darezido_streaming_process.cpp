/*
 * Runs one stream from its reset to its payout. OnEnable clears the totals and draws the required
 * smileys; CardSelect then judges the card on show, and Success or Failure moves the totals and
 * counts the card. The last card starts Complete, which brings up the finish screen, and Credit
 * hands the totals over from ApplyTotal or OnDisable, with applied_ keeping it to once per stream.
 * The category's states and tiers must be set before the object is enabled, because OnEnable reads
 * the reputation pair. The total setters add to their totals instead of replacing them.
 */
#include "careers/streaming/darezido_streaming_process.h"

#include <algorithm>
#include <array>

#include "careers/darezido/darezido.h"
#include "careers/darezido/darezido_comments.h"
#include "content/darezido_strings.h"
#include "kit/label_text.h"
#include "kit/pref_keys.h"
#include "kit/services/player_stats.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "settings/language_manager.h"
#include "ui/audio_ui_source.h"
#include "ui/number_format.h"

namespace fl {
namespace {

// Rows must stay in ascending order of upToStreams, because StreamSizeFor takes the first row that
// fits.
struct StreamSizeRow {
  int upToStreams;  // this many streams played before, or fewer
  StreamSize size;
};

// A channel's streams grow longer and ask more of the memory as it plays more of them.
constexpr std::array<StreamSizeRow, 7> kStreamSizes = {{
    {3, {5, 1}},
    {8, {10, 2}},
    {16, {15, 3}},
    {30, {20, 4}},
    {50, {25, 4}},
    {85, {50, 4}},
    {150, {75, 4}},
}};
constexpr StreamSize kLongestStream{100, 4};

constexpr float kLabelPop = 1.5f;
constexpr float kMarkSeconds = 0.1f;
constexpr float kMarkStays = 0.6f;
constexpr double kBannerDelay = 0.8;
constexpr double kFinishDelay = 5;

// The second tween's delay matches the first one's length, so the label shrinks back only once it
// has grown. Both ignore the time scale and run even while the game is paused.
void PopLabel(Label* label) {
  if (!label) return;
  SceneObject& o = label->object();
  TweenSystem& tweens = o.world().tweens();
  tweens.Scale(o, {kLabelPop, kLabelPop, 1}, 0.1f).SetIgnoreTimeScale();
  tweens.Scale(o, {1, 1, 1}, 0.05f).SetDelay(0.1f).SetIgnoreTimeScale();
}

std::string PlainInt(int value) { return std::to_string(value); }

}  // namespace

// Nine streams pass the rows for 3 and 8 and stop at 16, giving 15 cards and 3 draws; from 151 on
// no row fits and the longest size applies.
StreamSize StreamSizeFor(int streamCount) {
  for (const StreamSizeRow& row : kStreamSizes) {
    if (streamCount <= row.upToStreams) return row.size;
  }
  return kLongestStream;
}

// With 2 streams played and 10 smileys the pool is 2, with 3 streams it is 10; the min keeps a
// list shorter than two from being overrun.
size_t SmileyPoolFor(int streamCount, size_t smileys) {
  return streamCount <= DarEzidoStreamingProcess::kBeginnerStreams
             ? std::min(smileys, DarEzidoStreamingProcess::kBeginnerPool)
             : smileys;
}

size_t DarEzidoStreamingProcess::Pool() const {
  const DarEzido* channel = DarEzido::Instance();
  return SmileyPoolFor(channel ? channel->StreamCount : 0, SmileImages.size());
}

bool DarEzidoStreamingProcess::Required(const Sprite* sprite) const {
  return std::find(RequiredSprites.begin(), RequiredSprites.end(), sprite) != RequiredSprites.end();
}

void DarEzidoStreamingProcess::OnEnable() {
  const DarEzido* channel = DarEzido::Instance();
  const int streams = channel ? channel->StreamCount : 0;
  SetShown(HowToPlay, !Prefs().HasKey(keys::HowToPlay));
  RequiredSprites.clear();
  applied_ = false;
  Hide(LeaveConfirm);
  Show(LeaveButton);
  views = 0;
  subs = 0;
  rep = 0;
  revenue = 0;
  Show(CardGameScreen);
  Hide(FinishScreen);
  Show(STARTSCREEN);
  SetViews(0);
  SetSubs(0);
  SetRep(0);
  SetRevenue(0);
  const StreamSize size = StreamSizeFor(streams);
  MaxCardCount = size.cards;
  RequiredLenght = size.required;
  for (int i = 0; i < RequiredLenght; ++i) RandomizeSmileys(i);
  ShowRequired();
  CardCount = 0;
  // Adding 0 writes a label such as "0 / 5", which needs MaxCardCount set above, and cannot
  // trigger the end of the stream.
  SetCurrentCardCount(0);
  // No answer changes the reputation later: with tier 2, state 3 gives 20, state 2 gives 10, state
  // 1 gives 2 and any other state 0.
  if (repState == 3) {
    SetRep(repTier * 10);
  } else if (repState == 2) {
    SetRep(repTier * 5);
  } else if (repState == 1) {
    SetRep(repTier);
  }
}

void DarEzidoStreamingProcess::SetCategoryState(int _view, int _subs, int _rep, int _revenue) {
  viewState = _view;
  subState = _subs;
  repState = _rep;
  revenueState = _revenue;
}

void DarEzidoStreamingProcess::SetCategoryTiers(int _view, int _subs, int _rep, int _revenue) {
  viewTier = _view;
  subsTier = _subs;
  repTier = _rep;
  revenueTier = _revenue;
}

void DarEzidoStreamingProcess::ShowTotal(Label* label, float total, const std::string& text) const {
  if (!label) return;
  label->text = text;
  label->color = total < 0 ? NegativeValueColor : PositiveValueColor;
  PopLabel(label);
}

void DarEzidoStreamingProcess::SetViews(int _value) {
  views += _value;
  ShowTotal(viewsText, static_cast<float>(views), PlainInt(views));
}

void DarEzidoStreamingProcess::SetSubs(int _value) {
  subs += _value;
  ShowTotal(subsText, static_cast<float>(subs), PlainInt(subs));
}

void DarEzidoStreamingProcess::SetRep(int _value) {
  rep += _value;
  ShowTotal(repText, static_cast<float>(rep), PlainInt(rep));
}

void DarEzidoStreamingProcess::SetRevenue(float _value) {
  revenue += _value;
  ShowTotal(revenueText, revenue, FormatPaid(revenue));
}

// A smiley drawn twice is wanted once: the set may come out smaller than the draws.
void DarEzidoStreamingProcess::RandomizeSmileys(int /*_value*/) {
  const size_t pool = Pool();
  if (pool == 0) return;
  Sprite* drawn = SmileImages[static_cast<size_t>(world().random().Range(0, static_cast<int>(pool)))];
  if (Required(drawn)) return;
  RequiredSprites.push_back(drawn);
}

// The slots show the set, each smiley once, and no slot is left over from an earlier stream.
void DarEzidoStreamingProcess::ShowRequired() {
  for (size_t i = 0; i < RequireShowImages.size(); ++i) {
    Image* slot = RequireShowImages[i];
    if (!slot) continue;
    const bool used = i < RequiredSprites.size();
    if (used) slot->sprite = RequiredSprites[i];
    SetShown(&slot->object(), used);
  }
}

// Deals from the same pool the required set came from. Judging goes by the sprite on mainImage;
// CurrentImageState just records its index.
void DarEzidoStreamingProcess::RandomizeCard() {
  const size_t pool = Pool();
  if (pool == 0) return;
  CurrentImageState = world().random().Range(0, static_cast<int>(pool));
  if (mainImage) mainImage->sprite = SmileImages[static_cast<size_t>(CurrentImageState)];
}

void DarEzidoStreamingProcess::CardSelect(std::string _side) {
  const bool green = _side == "Green";
  // Any other side is dropped before anything is scored, and the card does not count.
  if (!green && _side != "Red") return;
  const bool shownRequired = mainImage && Required(mainImage->sprite);
  // Right when both are true or both false: green on a required smiley, or red on one outside the
  // set.
  const bool right = green == shownRequired;
  if (right) {
    PlayUiSound(SuccessClip, 2, 1);
    Success();
  } else {
    PlayUiSound(FailureClip, 1.6f, 1);
    Failure();
  }
  PopMark(right, green);
}

void DarEzidoStreamingProcess::PopMark(bool right, bool green) {
  if (!Mark) return;
  Mark->color = right ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
  Mark->sprite = right ? GMark : RMark;
  SceneObject& mark = Mark->object();
  const SceneObject* at = green ? GreenMarkPos : RedMarkPos;
  if (at && at->rect()) mark.EnsureRect().anchoredPosition = at->rect()->anchoredPosition;
  TweenSystem& tweens = world().tweens();
  // The delayed shrink of the previous mark may still be waiting and would otherwise hide this one
  // early.
  tweens.Cancel(&mark);
  mark.SetLocalScale({0, 0, 0});
  tweens.Scale(mark, {1, 1, 1}, kMarkSeconds).SetEase(Ease::InExpo);
  tweens.Scale(mark, {0, 0, 0}, kMarkSeconds).SetDelay(kMarkStays).SetEase(Ease::OutExpo);
}

// State 2 with tier 3 brings 30 views, 12 subscribers and, for a partner, 6 of revenue. The totals
// change before the card is counted, so they are final by the time Finished() turns true.
void DarEzidoStreamingProcess::Success() {
  const DarEzido* channel = DarEzido::Instance();
  SetViews(viewState * viewTier * 5);
  SetSubs(subState * subsTier * 2);
  if (channel && channel->isPartner) SetRevenue(static_cast<float>(revenueState * revenueTier));
  SetCurrentCardCount(1);
  if (comments) comments->SetSuccessComment();
}

// Integer division sets the cut: 100 views lose 33 and become 67, while 2 views lose nothing. A
// partner's revenue is halved, and the reputation stays.
void DarEzidoStreamingProcess::Failure() {
  const DarEzido* channel = DarEzido::Instance();
  SetViews(-(views / 3));
  SetSubs(-(subs / 3));
  if (revenue > 0 && channel && channel->isPartner) SetRevenue(revenue * -0.5f);
  SetCurrentCardCount(1);
  if (comments) comments->SetFailureComment();
}

void DarEzidoStreamingProcess::SetCurrentCardCount(int _value) {
  CardCount += _value;
  if (CurrentCardCount) CurrentCardCount->text = PlainInt(CardCount) + " / " + PlainInt(MaxCardCount);
  // The ending starts on the card that reaches the maximum exactly, so counts beyond it do not
  // start it again. Leaving is no longer offered, since the totals are now earned.
  if (_value > 0 && CardCount == MaxCardCount) {
    Hide(CardGameScreen);
    Hide(LeaveButton);
    Hide(LeaveConfirm);
    StartRoutine(Complete());
  }
}

// Waits in real time, so a paused game does not hold the ending up. Nothing is credited here: if
// the window closes during either wait, OnDisable still pays.
Routine DarEzidoStreamingProcess::Complete() {
  co_await WaitRealSeconds(kBannerDelay);
  WriteLabelIn(CurrentCardCount, text::StreamComplete);
  PlayUiSound(completeClip, 1.25f, 1.5f);
  co_await WaitRealSeconds(kFinishDelay);
  Show(FinishScreen);
  SetTotal();
}

void DarEzidoStreamingProcess::SetTotal() {
  if (totalViews) totalViews->text = PlainInt(views);
  if (totalSubs) totalSubs->text = PlainInt(subs);
  if (totalRep) totalRep->text = PlainInt(rep);
  if (totalRevenue) totalRevenue->text = FormatPaid(revenue);
}

void DarEzidoStreamingProcess::ApplyTotal() {
  if (applied_) return;
  // Credit comes before the object is switched off, so that OnDisable finds applied_ set and does
  // not pay again.
  Credit();
  Show(LoadingScreen);
  object().SetActive(false);
}

// Without a channel the views, subscribers and revenue go nowhere, but the reputation still
// reaches the player's stats as experience.
void DarEzidoStreamingProcess::Credit() {
  applied_ = true;
  if (DarEzido* channel = DarEzido::Instance()) {
    channel->SetStatictic(views, subs);
    channel->AddRevenue(revenue);
  }
  if (PlayerStats* stats = PlayerStats::Instance()) stats->SetExp(rep);
}

// The window closing (its close button, escape, standing up) over a stream whose cards are all
// judged keeps the stream: the banner and the totals only show what is already earned. Its
// parent going inactive, the screen's own switch turns off without a second notice.
void DarEzidoStreamingProcess::OnDisable() {
  if (Finished() && !applied_) Credit();
  // The stream ends with its window: opening the window again shows the channel, not a new stream.
  object().SetActive(false);
}

void DarEzidoStreamingProcess::AskLeave() {
  if (Finished()) return;
  Show(LeaveConfirm);
}

void DarEzidoStreamingProcess::KeepStreaming() { Hide(LeaveConfirm); }

void DarEzidoStreamingProcess::LeaveStream() {
  if (Finished()) return;
  Hide(LeaveConfirm);
  object().SetActive(false);
}

void DarEzidoStreamingProcess::HowToPlayReaded() {
  Hide(HowToPlay);
  // OnEnable checks only that the key exists, so the stored value does not matter there.
  Prefs().SetString(keys::HowToPlay, keys::kFlagTrue);
}

}  // namespace fl

using fl::DarEzidoStreamingProcess;

FL_REGISTER(DarEzidoStreamingProcess) {
  FL_FIELD(HowToPlay);
  FL_FIELD(STARTSCREEN);
  FL_FIELD(CardGameScreen);
  FL_FIELD(viewState);
  FL_FIELD(subState);
  FL_FIELD(repState);
  FL_FIELD(revenueState);
  FL_FIELD(viewTier);
  FL_FIELD(subsTier);
  FL_FIELD(repTier);
  FL_FIELD(revenueTier);
  FL_FIELD(views);
  FL_FIELD(subs);
  FL_FIELD(rep);
  FL_FIELD(revenue);
  FL_FIELD(CardCount);
  FL_FIELD(MaxCardCount);
  FL_FIELD(CurrentImageState);
  FL_FIELD(RequiredLenght);
  FL_FIELD(FinishScreen);
  FL_FIELD(LoadingScreen);
  FL_OP(RandomizeCard);
  FL_OP(CardSelect);
  FL_OP(SetTotal);
  FL_OP(ApplyTotal);
  FL_FIELD(LeaveButton);
  FL_FIELD(LeaveConfirm);
  FL_OP(AskLeave);
  FL_OP(KeepStreaming);
  FL_OP(LeaveStream);
  FL_OP(HowToPlayReaded);
}
