#pragma once
// State that engine modules keep per world (the screen, the pointer, the renderer). It lives as
// long as the world: it is owned by a do-nothing system of that world, so a world made later at
// the same address never sees the state of an old one. The first slot of a world adds that
// system, so make it outside the world's systems (InstallUi and InstallRenderer do).
#include <map>
#include <memory>
#include <string>

#include "platform/core/world.h"

namespace fl {

namespace detail {
struct SlotTable {
  std::map<const World*, std::map<std::string, std::shared_ptr<void>>> slots;
};
SlotTable& Slots();
void AttachSlot(World& world, const std::string& key, std::shared_ptr<void> owner);
}  // namespace detail

template <class T>
T& WorldSlot(World& world, const std::string& key) {
  auto& table = detail::Slots().slots[&world];
  if (auto it = table.find(key); it != table.end()) return *static_cast<T*>(it->second.get());
  auto made = std::make_shared<T>();
  T& ref = *made;
  detail::AttachSlot(world, key, std::move(made));
  return ref;
}

// nullptr when the world has no such state yet.
template <class T>
T* FindWorldSlot(const World& world, const std::string& key) {
  auto& slots = detail::Slots().slots;
  auto at = slots.find(&world);
  if (at == slots.end()) return nullptr;
  auto it = at->second.find(key);
  return it == at->second.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace fl
