/*
 * Finds and calls the operations that bindings name, through reflection. RunBinding picks the
 * component or components of the target and hands them to RunOn, which chooses the argument;
 * CheckBinding selects components in the same way but only looks the operation up. Both return an
 * empty string on success, and RunBinding also logs its failures.
 */
#include "platform/ui/ui_event.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/world.h"

namespace fl {
namespace {

// Whether the object is still part of the world (a binding may outlive its target).
bool Alive(const World& world, const SceneObject* target) { return world.Holds(target) && !target->destroyed(); }

// Runs op on one component: with the fixed argument, or with the event's value, or bare.
bool RunOn(Component& c, const UiBinding& b, const Value* eventValue, std::string* why) {
  if (b.argument) {
    *why = CallOperation(c, b.operation, &*b.argument);
    return why->empty();
  }
  // The event's value is offered first; if that call fails the operation is tried bare, and only
  // the bare call's reason is reported. A slider value of 0.5 can thus run an operation taking a
  // number or one taking nothing.
  if (eventValue && CallOperation(c, b.operation, eventValue).empty()) return true;
  *why = CallOperation(c, b.operation, nullptr);
  return why->empty();
}

// Whether some operation `op` of the component's class takes the binding's argument.
bool Answers(const Component& c, const UiBinding& b) {
  const ClassInfo* info = ClassOf(c);
  if (!info) return false;
  for (const OpInfo* op : info->FindOps(b.operation)) {
    if (!b.argument || op->arg != ArgKind::None) return true;
  }
  return false;
}

}  // namespace

std::string CheckBinding(const UiBinding& b) {
  if (!b.target || b.target->destroyed()) return b.operation + ": its target object is gone";
  if (!b.className.empty()) {
    const Component* c = b.target->GetComponentByClass(b.className);
    if (!c) return b.operation + ": " + b.target->name() + " has no " + b.className;
    return Answers(*c, b) ? std::string() : b.operation + ": " + b.className + " has no such operation";
  }
  for (const auto& c : b.target->components()) {
    if (!c->destroyed() && Answers(*c, b)) return {};
  }
  return b.operation + ": no component of " + b.target->name() + " has it";
}

std::string RunBinding(const UiBinding& b, const Value* eventValue) {
  World* world = World::CurrentOrNull();
  auto fail = [&](std::string why) {
    Log("UI binding " + b.operation + ": " + why);
    return why;
  };
  if (!b.target || !world || !Alive(*world, b.target)) return fail("its target object is gone");
  std::string why = "no component of " + b.target->name() + " has it";
  if (!b.className.empty()) {
    Component* c = b.target->GetComponentByClass(b.className);
    if (!c) return fail(b.target->name() + " has no " + b.className);
    return RunOn(*c, b, eventValue, &why) ? std::string() : fail(why);
  }
  bool ran = false;
  // An operation may add or remove components. The count taken up front leaves added ones out, and
  // the second bound ends the loop if the list shrinks.
  const size_t count = b.target->components().size();
  for (size_t i = 0; i < count && i < b.target->components().size(); ++i) {
    Component& c = *b.target->components()[i];
    if (c.destroyed()) continue;
    std::string reason;
    if (RunOn(c, b, eventValue, &reason)) ran = true;
  }
  // One component that ran is enough; the reasons given by the others are dropped.
  return ran ? std::string() : fail(why);
}

}  // namespace fl
