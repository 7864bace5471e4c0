// Every component class of the careers module, in one list for the reflection registry.
#include "careers/careers_module.h"

#include "careers/darezido.h"
#include "careers/darezido_category_selection.h"
#include "careers/darezido_enter_hover.h"
#include "careers/darezido_partner.h"
#include "careers/darezido_statistic.h"
#include "platform/core/reflection.h"

namespace fl {

void RegisterCareersClasses() {
  FL_CLASS(DarEzido);
  FL_CLASS(DarEzidoCategorySelection);
  FL_CLASS(DarEzidoEnterHover);
  FL_CLASS(DarEzidoPartner);
  FL_CLASS(DarEzidoStatistic);
}

}  // namespace fl
