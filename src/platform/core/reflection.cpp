/*
 * Keeps the tables that map names and C++ types to class descriptions, and answers lookups by
 * walking from a class up through its bases. Registration fills the tables first; a call by name
 * then finds the component's class, gathers the operations of that name and runs the first one
 * whose argument kind fits. The rest turns object paths, floats and number arrays into values and
 * back for the field converters.
 */
#include "platform/core/reflection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/core/float_chars.h"
#include "platform/core/world.h"

namespace fl {
namespace {

// The maps own each description through a unique_ptr, so its address stays valid as entries are
// added; byType only borrows those pointers. std::less<> lets a string_view be looked up without
// building a string.
struct Registry {
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName;
  std::map<std::type_index, ClassInfo*> byType;
  std::map<std::string, std::unique_ptr<ObjectClassInfo>, std::less<>> objectClasses;
};

// Built on first use, so a registration that runs during static initialisation of another file
// already finds it.
Registry& Reg() {
  static Registry registry;
  return registry;
}

bool ArgumentFits(ArgKind kind, const Value* arg) {
  if (!arg) return kind == ArgKind::None;
  switch (kind) {
    case ArgKind::None: return false;
    case ArgKind::Int:
      // A float passes when it has no fraction: 3.0 fits, 3.5 does not.
      return arg->is_number_integer() ||
             (arg->is_number_float() &&
              arg->get<double>() == static_cast<double>(static_cast<long long>(arg->get<double>())));
    case ArgKind::Float: return arg->is_number();
    case ArgKind::String: return arg->is_string();
    case ArgKind::Bool: return arg->is_boolean();
    // A JSON null is a present argument meaning no object; a null pointer, handled above, means no
    // argument at all.
    case ArgKind::Object: return arg->is_string() || arg->is_null();
  }
  return false;
}

const char* KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Bool: return "true or false";
    case ArgKind::Object: return "an object path";
  }
  return "?";
}

}  // namespace

ClassInfo& RegisterClassInfo(std::string name, std::type_index type) {
  Registry& r = Reg();
  auto& slot = r.byName[name];
  if (!slot) slot = std::make_unique<ClassInfo>();
  // The key was copied when the slot was looked up, so name can be moved only from here on.
  slot->name = std::move(name);
  slot->type = type;
  r.byType[type] = slot.get();
  return *slot;
}

ObjectClassInfo& RegisterObjectClass(std::string name) {
  auto& slot = Reg().objectClasses[name];
  if (!slot) slot = std::make_unique<ObjectClassInfo>();
  slot->name = std::move(name);
  return *slot;
}

const ClassInfo* FindClass(std::string_view name) {
  const auto& m = Reg().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second.get();
}

// Matches the exact type only: a type whose base alone is registered gives null.
const ClassInfo* ClassOfType(std::type_index type) {
  const auto& m = Reg().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

const ClassInfo* ClassOf(const Component& component) { return ClassOfType(typeid(component)); }

const ObjectClassInfo* FindObjectClass(std::string_view name) {
  // The static initialiser runs the registration once, before the first search.
  // RegisterObjectMembers must not call this function, as re-entering the initialiser is
  // undefined.
  static const bool kMembersKnown = (RegisterObjectMembers(), true);
  (void)kMembersKnown;
  const auto& m = Reg().objectClasses;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> AllClasses() {
  std::vector<const ClassInfo*> out;
  for (const auto& [name, info] : Reg().byName) out.push_back(info.get());
  return out;
}

// Also null when the base is named but not registered, which ends every walk up the chain there.
const ClassInfo* ClassInfo::Base() const { return baseType ? ClassOfType(*baseType) : nullptr; }

// The nearest class wins, so a derived field hides a base field of the same name. The pointer is
// into the fields vector and is invalid once that grows.
const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  for (const ClassInfo* c = this; c; c = c->Base()) {
    for (const auto& f : c->fields) {
      if (f.name == field) return &f;
    }
  }
  return nullptr;
}

std::vector<const OpInfo*> ClassInfo::FindOps(std::string_view op) const {
  std::vector<const OpInfo*> out;
  for (const ClassInfo* c = this; c; c = c->Base()) {
    for (const auto& o : c->ops) {
      if (o.name == op) out.push_back(&o);
    }
  }
  return out;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->Base()) {
    if (c == &other) return true;
  }
  return false;
}

const ObjectMemberInfo* ObjectClassInfo::Find(std::string_view member) const {
  for (const auto& m : members) {
    if (m.name == member) return &m;
  }
  return nullptr;
}

std::string CallOperation(Component& component, std::string_view op, const Value* argument) {
  const ClassInfo* info = ClassOf(component);
  if (!info) return "component has no registered operations";
  const auto ops = info->FindOps(op);
  if (ops.empty()) return "no operation " + std::string(op) + " on " + info->name;
  // Order decides between overloads: derived class first, then registration order. The argument 3
  // fits both Int and Float, so whichever comes first runs.
  for (const OpInfo* o : ops) {
    if (ArgumentFits(o->arg, argument)) {
      static const Value kNull;
      o->call(component, argument ? *argument : kNull);
      return {};
    }
  }
  // Names only the first candidate's kind, even when several overloads were tried.
  return info->name + "." + std::string(op) + " takes " + KindName(ops.front()->arg);
}

SceneObject* ResolveObjectForValue(const std::string& path, std::string* error) {
  World* w = World::CurrentOrNull();
  if (!w) {
    if (error) *error = "no world";
    return nullptr;
  }
  return w->Find(path, error);
}

std::string ObjectPathForValue(const SceneObject* object) { return object ? object->Path() : std::string{}; }

const SceneObject* ObjectOfComponent(const Component* component) { return component ? &component->object() : nullptr; }

std::string ShortestFloat(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buffer[32];
  const auto result = FloatToChars(buffer, buffer + sizeof buffer, value);
  // The text is not null-terminated, so its end comes from result.ptr.
  return std::string(buffer, result.ptr);
}

nlohmann::json FloatJson(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
  // Going through text avoids widening noise: 0.1f cast straight to double prints as
  // 0.10000000149011612, while reading back "0.1" gives 0.1.
  const std::string text = ShortestFloat(value);
  double d = 0;
  FloatFromChars(text.data(), text.data() + text.size(), d);
  return d;
}

std::string detail::WholeNumberRange(const std::string& lo, const std::string& hi) {
  std::string text = "expected a whole number from ";
  text.append(lo).append(" to ").append(hi);
  return text;
}

std::string detail::FloatsFrom(const nlohmann::json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() != count) return "expected an array of " + std::to_string(count) + " numbers";
  // All elements are checked before the first write, so a bad one leaves out untouched.
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return "expected an array of " + std::to_string(count) + " numbers";
  }
  for (size_t i = 0; i < count; ++i) out[i] = j[i].get<float>();
  return {};
}

}  // namespace fl
