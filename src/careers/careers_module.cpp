// Every component class of the careers module, in one list for the reflection registry.
#include "careers/careers_module.h"

#include "careers/zorarezar.h"
#include "careers/zorarezar_clicker.h"
#include "careers/zorarezar_units.h"
#include "careers/zuzurur.h"
#include "careers/zuzurur_content.h"
#include "careers/zuzurur_manager.h"
#include "careers/zuzurur_statistic.h"
#include "careers/zuzurur_unit.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterCareersClasses() {
  FL_CLASS(ZoraRezar);
  FL_CLASS(ZoraRezarClicker);
  FL_CLASS(ZoraRezarUnits);
  FL_CLASS(ZuzUrur);
  FL_CLASS(ZuzUrurContent);
  FL_CLASS(ZuzUrurManager);
  FL_CLASS(ZuzUrurStatistic);
  FL_CLASS(ZuzUrurUnit);
}

}  // namespace fl
