// Every component class of the careers module, in one list for the reflection registry.
#include "careers/careers_module.h"

#include "careers/zorarezar.h"
#include "careers/zorarezar_clicker.h"
#include "careers/zorarezar_units.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterCareersClasses() {
  FL_CLASS(ZoraRezar);
  FL_CLASS(ZoraRezarClicker);
  FL_CLASS(ZoraRezarUnits);
}

}  // namespace fl
