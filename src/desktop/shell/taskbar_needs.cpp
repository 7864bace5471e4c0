/*
 * Polls the player's needs on each update and turns them into bar fills.
 */
#include "desktop/shell/taskbar_needs.h"

#include <algorithm>

#include "kit/services/player_stats.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"

namespace fl {

void TaskbarNeeds::Update() {
  const PlayerStats* needs = PlayerStats::Instance();
  if (!needs) return;
  const std::array<float, 4> values = needs->NeedLevels();
  for (size_t i = 0; i < bars.size(); ++i) {
    // Bars follow the order of NeedLevels; 50 fills half, 130 is held at full.
    if (bars[i]) bars[i]->SetFillAmount(std::clamp(values[i] / 100.0f, 0.0f, 1.0f));
  }
}

}  // namespace fl

using fl::TaskbarNeeds;

FL_REGISTER(TaskbarNeeds) {}
