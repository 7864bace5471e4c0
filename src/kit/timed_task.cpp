#include "kit/timed_task.h"

#include "platform/core/object.h"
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

bool TimedTask::DoneOn(const SceneObject* screen) {
  const TimedTask* task = screen ? screen->GetComponent<TimedTask>() : nullptr;
  return task && task->done();
}

void TimedTask::MarkDone(SceneObject* screen) {
  if (TimedTask* task = screen ? screen->GetComponent<TimedTask>() : nullptr) task->SetDone();
}

}  // namespace fl

using fl::TimedTask;

FL_REGISTER(TimedTask) {}
