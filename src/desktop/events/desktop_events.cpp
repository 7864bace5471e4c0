/*
 * Decides whether an app's opening gives way to a hack or a crash, and starts the one that comes
 * up. DesktopEventInstead reads the live computer's level, has RollDesktopEvent draw, and tells
 * its caller whether an event took the app's place. The two event methods can also be called by
 * name.
 */
#include "desktop/events/desktop_events.h"

#include "desktop/events/hacking_process.h"
#include "desktop/shell/desktop_manager.h"
#include "kit/show.h"
#include "platform/core/random.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

// Each count must stay above kCrashDraw, which is 10: a count of 11 draws 0 to 10 and just reaches
// it, while 10 would rule crashes out.
int CrashDraws(int computerLevel) {
  switch (computerLevel) {
    case 1: return 11;
    case 2: return 25;
    default: return 75;
  }
}

}  // namespace

DesktopEvent RollDesktopEvent(Random& random, int computerLevel) {
  if (random.Range(0, DesktopEvents::kHackDraws) == DesktopEvents::kHackDraw) return DesktopEvent::kHack;
  // Drawn only when the hack did not come, so at level 1 a crash comes in 49/50 * 1/11 of the
  // openings, about 8.9 percent.
  if (random.Range(0, CrashDraws(computerLevel)) == DesktopEvents::kCrashDraw) return DesktopEvent::kBlueScreen;
  return DesktopEvent::kNone;
}

void DesktopEvents::BlueScreenEvent() { Show(BlueScreen); }

void DesktopEvents::HackEvent() {
  HackingProcess* hack = HackScreen ? HackScreen->GetComponent<HackingProcess>() : nullptr;
  if (hack) hack->Begin();
}

bool DesktopEventInstead(World& world) {
  const DesktopManager* manager = DesktopManager::Instance();
  DesktopEvents* events = DesktopEvents::Instance();
  // Without a live computer or an events object there is no roll, and the app opens as usual.
  if (!manager || !events) return false;
  switch (RollDesktopEvent(world.random(), manager->DesktopLevel)) {
    case DesktopEvent::kHack: events->HackEvent(); return true;
    case DesktopEvent::kBlueScreen: events->BlueScreenEvent(); return true;
    case DesktopEvent::kNone: return false;
  }
  return false;
}

}  // namespace fl

using fl::DesktopEvents;

FL_REGISTER(DesktopEvents) {
  FL_FIELD(BlueScreen);
  FL_FIELD(HackScreen);
  FL_OP(BlueScreenEvent);
  FL_OP(HackEvent);
}
