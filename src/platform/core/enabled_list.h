#pragma once
// The enabled components of one kind, in the order they were made: what the engine looks up every
// frame (the camera that draws, the canvases to lay out, the sun) reads such a list instead of
// searching the scene. A member joins in OnEnable and leaves in OnDisable and when it is
// destroyed (a world may go without switching its objects off). One list serves every world; a
// reader keeps to the members of its own.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace fl {

template <class T>
class EnabledList {
 public:
  void Join(T& member) {
    const auto at = Place(member);
    if (at == members_.end() || *at != &member) members_.insert(at, &member);
  }
  void Leave(const T& member) {
    const auto at = Place(member);
    if (at != members_.end() && *at == &member) members_.erase(at);
  }
  const std::vector<T*>& members() const { return members_; }

 private:
  typename std::vector<T*>::iterator Place(const T& member) {
    return std::lower_bound(members_.begin(), members_.end(), member.serial(),
                            [](const T* m, uint64_t serial) { return m->serial() < serial; });
  }

  std::vector<T*> members_;
};

}  // namespace fl
