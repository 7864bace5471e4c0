/*
 * Runs a category tile. Update works out its locks and badges afresh each frame from the player's
 * level, the store purchases and the partner status, so nothing has to tell the tile about a
 * change. StartStream applies the same conditions again on a press, adds the mood, and then hands
 * the eight ratings to the channel.
 */
#include "careers/darezido/darezido_categories.h"

#include <string>
#include <string_view>

#include "careers/darezido/darezido.h"
#include "content/alert_strings.h"
#include "content/darezido_strings.h"
#include "kit/label_text.h"
#include "kit/services/notices.h"
#include "kit/services/player_stats.h"
#include "kit/show.h"
#include "platform/core/reflection.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "settings/language_manager.h"

namespace fl {
namespace {

// An index outside the table leaves the image's colour as it was. Ratings are used as indexes
// unchanged, so a rating of 1 takes the second entry and a rating of 3 needs a table of at least
// four.
void PaintBadge(Image* image, const std::vector<Color>& table, int index) {
  if (image && index >= 0 && static_cast<size_t>(index) < table.size())
    image->color = table[static_cast<size_t>(index)];
}

}  // namespace

// Without player stats the level counts as 0: tiles that require level 0 stay open and higher ones
// lock.
int DarEzidoCategories::PlayerLevel() const {
  const PlayerStats* stats = PlayerStats::Instance();
  return stats ? stats->Level() : 0;
}

void DarEzidoCategories::Update() {
  // A tile without DAdavBlock needs no game. For the others the purchase is looked up under the
  // tile object's own name, so renaming the object cuts it off from its game.
  if (DAdavBlock) SetShown(DAdavBlock, !Prefs().HasKey(object().name()));
  // Each language puts the number where it goes: "1 LVL", "Уровень 1".
  WriteLabelIn(requireText, Filled(text::CategoryLevel, {std::to_string(RequireLevel)}), CurrentLanguage());
  SetShown(Lock, PlayerLevel() < RequireLevel);
  PaintBadge(viewImg, stateColors, viewState);
  PaintBadge(subsImg, stateColors, subState);
  PaintBadge(repImg, stateColors, repState);
  PaintBadge(revenueImg, stateColors, revenueState);
  const DarEzido* channel = DarEzido::Instance();
  // The revenue tier shows to partners only; the revenue state badge above stays visible to
  // everyone.
  if (revenueTierImg) SetShown(&revenueTierImg->object(), channel && channel->isPartner);
  PaintBadge(viewTierImg, colors, viewTier);
  PaintBadge(subsTierImg, colors, subsTier);
  PaintBadge(repTierImg, colors, repTier);
  PaintBadge(revenueTierImg, colors, revenueTier);
}

void DarEzidoCategories::StartStream() {
  // The overlays may not have been refreshed yet this frame: judge by what they stand for.
  const bool gameMissing = DAdavBlock && !Prefs().HasKey(object().name());
  // Reaching the required level exactly is enough. The lock is tested before the mood, so a locked
  // tile raises this alert alone.
  if (gameMissing || PlayerLevel() < RequireLevel) {
    RaiseAlert(alert::kStreamCategoryLocked);
    return;
  }
  const PlayerStats* stats = PlayerStats::Instance();
  // A mood of exactly 35 is still too low. Without player stats this test is skipped.
  if (stats && stats->Mood() <= kLowestMood) {
    RaiseAlert(alert::kMoodTooLow);
    return;
  }
  if (DarEzido* channel = DarEzido::Instance()) {
    channel->StartStream(viewState, subState, repState, revenueState, viewTier, subsTier, repTier, revenueTier);
  }
}

}  // namespace fl

using fl::DarEzidoCategories;

FL_REGISTER(DarEzidoCategories) {
  FL_FIELD(DAdavBlock);
  FL_FIELD(Lock);
  FL_FIELD(RequireLevel);
  FL_FIELD(viewTier);
  FL_FIELD(subsTier);
  FL_FIELD(repTier);
  FL_FIELD(revenueTier);
  FL_FIELD(viewState);
  FL_FIELD(subState);
  FL_FIELD(repState);
  FL_FIELD(revenueState);
  FL_OP(StartStream);
}
