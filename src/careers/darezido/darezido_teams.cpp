/*
 * Hands the page list and the chosen index to ShowOnly; enabling starts at index 0.
 */
#include "careers/darezido/darezido_teams.h"

#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void DarEzidoTeams::OpenPage(int _id) { ShowOnly(TeamPages, _id); }

}  // namespace fl

using fl::DarEzidoTeams;

FL_REGISTER(DarEzidoTeams) {
  FL_FIELD(TeamPages);
  FL_OP(OpenPage);
}
