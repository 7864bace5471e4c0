#include "ui/disable_all_when_disable.h"

#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void DisableAllWhenDisable::OnDisable() {
  // While the scene is torn down the listed objects may already be gone.
  if (object().destroyed()) return;
  for (SceneObject* o : DisbaleObjects) {
    Hide(o);
  }
}

}  // namespace fl

using fl::DisableAllWhenDisable;

FL_REGISTER(DisableAllWhenDisable) { FL_FIELD(DisbaleObjects); }
