#include "platform/render/world_slot.h"

namespace fl::detail {
namespace {

// Owned by the world's system list; when the world goes, so does every slot of it.
class SlotLease {
 public:
  explicit SlotLease(const World* world) : world_(world) {}
  ~SlotLease() { Slots().slots.erase(world_); }
  SlotLease(const SlotLease&) = delete;
  SlotLease& operator=(const SlotLease&) = delete;

 private:
  const World* world_;
};

}  // namespace

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

void AttachSlot(World& world, const std::string& key, std::shared_ptr<void> owner) {
  auto& slots = Slots().slots;
  const bool first = slots.find(&world) == slots.end() || slots[&world].empty();
  slots[&world][key] = std::move(owner);
  if (!first) return;
  auto lease = std::make_shared<SlotLease>(&world);
  world.AddSystem(Phase::Commit, "engine-state", [lease](World&) {});
}

}  // namespace fl::detail
