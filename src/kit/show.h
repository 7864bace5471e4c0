#pragma once
// Showing and hiding scene objects that a screen may have been built without: an unset object is
// skipped, so a scene that leaves out an optional part still runs.
#include <vector>

#include "platform/core/object.h"

namespace fl {

inline void SetShown(SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void Show(SceneObject* object) { SetShown(object, true); }
inline void Hide(SceneObject* object) { SetShown(object, false); }

// Hides them all, then shows the one at `index` (none when it is out of range): a page shown
// again starts afresh.
inline void ShowOnly(const std::vector<SceneObject*>& objects, int index) {
  for (SceneObject* object : objects) Hide(object);
  if (index >= 0 && static_cast<size_t>(index) < objects.size()) Show(objects[static_cast<size_t>(index)]);
}

}  // namespace fl
