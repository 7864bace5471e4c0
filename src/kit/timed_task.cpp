#include "kit/timed_task.h"

#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {

// Asked once per advert's turn, so a search of the scene costs nothing that matters.
bool TimedTask::AnyUp(const World& world) {
  for (const TimedTask* task : world.FindObjectsOfType<TimedTask>()) {
    if (task->enabled()) return true;
  }
  return false;
}

}  // namespace fl

using fl::TimedTask;

FL_REGISTER(TimedTask) {}
