/*
 * Reads the four needs on each update and shows them as bar fills.
 */
#include "desktop/taskbar_needs.h"

#include <algorithm>

#include "life/needs.h"
#include "platform/core/reflection.h"
#include "platform/ui/image.h"

namespace fl {

void TaskbarNeeds::Update() {
  const Needs* needs = Needs::Instance();
  if (!needs) return;
  // The order must match bars; a need of 25 fills a quarter, and values outside 0 to 100 are
  // clamped.
  const std::array<float, 4> values = {needs->hunger, needs->toilet, needs->sleep, needs->shower};
  for (size_t i = 0; i < bars.size(); ++i) {
    if (bars[i]) bars[i]->SetFillAmount(std::clamp(values[i] / 100.0f, 0.0f, 1.0f));
  }
}

}  // namespace fl

using fl::TaskbarNeeds;

FL_REGISTER(TaskbarNeeds) {}
