/*
 * Keeps one list of enabled markers shared by all worlds: components join it on enable and leave
 * it on disable.
 */
#include "kit/keep_clear.h"

#include "platform/core/enabled_list.h"
#include "platform/core/reflection.h"

namespace fl {
namespace {

EnabledList<KeepClear>& Marked() {
  static EnabledList<KeepClear> marked;
  return marked;
}

}  // namespace

// Leaves here too, so a marker destroyed while still listed leaves no dangling pointer behind.
KeepClear::~KeepClear() { Marked().Leave(*this); }
void KeepClear::OnEnable() { Marked().Join(*this); }
void KeepClear::OnDisable() { Marked().Leave(*this); }
const std::vector<KeepClear*>& KeepClear::Enabled() { return Marked().members(); }

}  // namespace fl

using fl::KeepClear;

FL_REGISTER(KeepClear) {}
