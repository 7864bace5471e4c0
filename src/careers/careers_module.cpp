// Every component class of the careers module, in one list for the reflection registry.
#include "careers/careers_module.h"

#include "careers/darezido/darezido.h"
#include "careers/darezido/darezido_categories.h"
#include "careers/darezido/darezido_category_selection.h"
#include "careers/darezido/darezido_comments.h"
#include "careers/darezido/darezido_enter_hover.h"
#include "careers/darezido/darezido_live_music.h"
#include "careers/darezido/darezido_partner.h"
#include "careers/darezido/darezido_statistic.h"
#include "careers/darezido/darezido_team_fight.h"
#include "careers/darezido/darezido_teams.h"
#include "careers/darezido/darezido_total.h"
#include "careers/streaming/card_pointer.h"
#include "careers/streaming/card_selected.h"
#include "careers/streaming/card_ui_animation.h"
#include "careers/streaming/darezido_streaming_process.h"
#include "careers/zorarezar/zorarezar.h"
#include "careers/zorarezar/zorarezar_clicker.h"
#include "careers/zorarezar/zorarezar_units.h"
#include "careers/zuzurur/zuzurur.h"
#include "careers/zuzurur/zuzurur_content.h"
#include "careers/zuzurur/zuzurur_manager.h"
#include "careers/zuzurur/zuzurur_statistic.h"
#include "careers/zuzurur/zuzurur_unit.h"
#include "platform/core/reflection.h"

namespace fl {

// Hands the reflection registry one FL_CLASS line per component. A new component needs its line
// here, its header among the includes above, and in its own source file an FL_REGISTER block
// listing its fields and ops, as DarEzido has.
void RegisterCareersClasses() {
  FL_CLASS(ZoraRezar);
  FL_CLASS(ZoraRezarClicker);
  FL_CLASS(ZoraRezarUnits);
  FL_CLASS(ZuzUrur);
  FL_CLASS(ZuzUrurContent);
  FL_CLASS(ZuzUrurManager);
  FL_CLASS(ZuzUrurStatistic);
  FL_CLASS(ZuzUrurUnit);
  FL_CLASS(CardDrag);
  FL_CLASS(CardSelected);
  FL_CLASS(CardSideZone);
  FL_CLASS(CardUIAnimation);
  FL_CLASS(DarEzido);
  FL_CLASS(DarEzidoCategories);
  FL_CLASS(DarEzidoComments);
  FL_CLASS(DarEzidoLiveMusic);
  FL_CLASS(DarEzidoStreamingProcess);
  FL_CLASS(DarEzidoTeamFight);
  FL_CLASS(DarEzidoTeams);
  FL_CLASS(DarEzidoTotal);
  FL_CLASS(DarEzidoCategorySelection);
  FL_CLASS(DarEzidoEnterHover);
  FL_CLASS(DarEzidoPartner);
  FL_CLASS(DarEzidoStatistic);
}

// RegisterCareersClasses is passed on as a function and not called here. The three parts are
// constants defined in other source files and are read when this function runs, so a call from
// another file's global initialiser could come before they are set up. Their order counts:
// WithModuleParts puts in the parts that the placed list leaves out in module order, which here
// means clips first and the streaming platform last.
Module CareersModule() { return {"careers", RegisterCareersClasses, {kClipsPart, kZuzUrurPart, kDarEzidoPart}}; }

}  // namespace fl
