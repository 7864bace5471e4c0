/*
 * Shows one team page by its index. All pages are hidden first, so an index outside the list
 * leaves none showing.
 */
#include "careers/darezido_teams.h"

#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void DarEzidoTeams::OpenPage(int _id) {
  for (SceneObject* page : TeamPages) Hide(page);
  if (_id >= 0 && static_cast<size_t>(_id) < TeamPages.size()) Show(TeamPages[static_cast<size_t>(_id)]);
}

}  // namespace fl

using fl::DarEzidoTeams;

FL_REGISTER(DarEzidoTeams) {
  FL_FIELD(TeamPages);
  FL_OP(OpenPage);
}
