#pragma once
// Showing and hiding scene objects that a screen may have been built without: an unset object is
// skipped, so a scene that leaves out an optional part still runs.
#include "platform/core/object.h"

namespace fl {

inline void SetShown(SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void Show(SceneObject* object) { SetShown(object, true); }
inline void Hide(SceneObject* object) { SetShown(object, false); }

}  // namespace fl
