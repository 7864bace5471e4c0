#include "ui/shown_together.h"

#include "kit/show.h"
#include "platform/core/reflection.h"

namespace fl {

void ShownTogether::OnEnable() {
  for (SceneObject* o : companions) Show(o);
}

void ShownTogether::OnDisable() {
  // While the scene is torn down the companions may already be gone.
  if (object().destroyed()) return;
  for (SceneObject* o : companions) Hide(o);
}

}  // namespace fl

using fl::ShownTogether;

FL_REGISTER(ShownTogether) { FL_FIELD(companions); }
