#pragma once
// The registry of component classes with their fields and operations by name. Messages, UI
// button bindings, scene content and the driver all go through it.
//
// Each class writes its block once, in its .cpp, naming each member once, and its module's
// class list names the class:
//
//   FL_REGISTER(Needs) {
//     FL_FIELD(hunger);
//     FL_OP(ReduceHunger);
//   }
//
//   void RegisterLifeClasses() { FL_CLASS(Needs); ... }
//
// A member that goes by another name, a computed property or one overload of several is spelled
// out: c.Field("name", &Needs::member), c.Property(...), c.Op("name", static_cast<...>(...)).
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/value.h"
#include "platform/core/world.h"

namespace fl {

using Value = nlohmann::json;

struct FieldInfo {
  std::string name;
  std::function<Value(const Component&)> get;
  // Returns "" on success, else what was wrong with the value.
  std::function<std::string(Component&, const Value&)> set;
};

enum class ArgKind { None, Int, Float, String, Bool, Object };

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Value&)> call;
  std::any member;  // the member function it calls, so code can find the name by the member
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::optional<std::type_index> baseType;  // resolved on use: registration order is free
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::function<Component&(SceneObject&)> create;
  std::function<Component*()> instance;  // classes with a manager accessor

  const FieldInfo* FindField(std::string_view field) const;
  // Operations of this name in this class and its bases (overloads differ in argument).
  std::vector<const OpInfo*> FindOps(std::string_view op) const;
  bool IsA(const ClassInfo& other) const;
  const ClassInfo* Base() const;
};

// Members every object has, readable and writable by name (Transform.position, ...).
struct ObjectMemberInfo {
  std::string name;
  std::function<std::optional<Value>(const SceneObject&)> get;  // nullopt: object lacks it
  std::function<std::string(SceneObject&, const Value&)> set;
};
struct ObjectClassInfo {
  std::string name;
  std::vector<ObjectMemberInfo> members;
  const ObjectMemberInfo* Find(std::string_view member) const;
};

const ClassInfo* FindClass(std::string_view name);
const ClassInfo* ClassOf(const Component& component);
const ClassInfo* ClassOfType(std::type_index type);
const ObjectClassInfo* FindObjectClass(std::string_view name);
std::vector<const ClassInfo*> AllClasses();

// Runs operation `op` on a component with an optional argument, choosing the overload that
// fits the argument. Returns "" on success, else the reason nothing ran.
std::string CallOperation(Component& component, std::string_view op, const Value* argument);

ClassInfo& RegisterClassInfo(std::string name, std::type_index type);
ObjectClassInfo& RegisterObjectClass(std::string name);
// The members every object has (Transform, RectTransform, GameObject); made on first lookup.
void RegisterObjectMembers();

template <class T>
class ClassBuilder {
 public:
  using Class = T;

  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.baseType = std::type_index(typeid(B));
    return *this;
  }

  template <class C, class F>
  ClassBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{
        std::move(name), [member](const Component& c) { return ValueTraits<F>::To(static_cast<const T&>(c).*member); },
        [member](Component& c, const Value& v) { return ValueTraits<F>::From(v, static_cast<T&>(c).*member); }});
    return *this;
  }

  // A computed member: getter returns a value, setter takes one.
  template <class Get, class Set>
  ClassBuilder& Property(std::string name, Get getter, Set setter) {
    using F = std::decay_t<std::invoke_result_t<Get, const T&>>;
    return CheckedProperty(std::move(name), getter, [setter](T& self, const F& value) {
      setter(self, value);
      return std::string();
    });
  }

  // A computed member whose setter may refuse a value: it returns "" or the reason.
  template <class Get, class Set>
  ClassBuilder& CheckedProperty(std::string name, Get getter, Set setter) {
    using F = std::decay_t<std::invoke_result_t<Get, const T&>>;
    info_.fields.push_back(FieldInfo{
        std::move(name), [getter](const Component& c) { return ValueTraits<F>::To(getter(static_cast<const T&>(c))); },
        [setter](Component& c, const Value& v) -> std::string {
          F value{};
          std::string error = ValueTraits<F>::From(v, value);
          if (!error.empty()) return error;
          return setter(static_cast<T&>(c), value);
        }});
    return *this;
  }

  // A computed member that can be read but not set.
  template <class Get>
  ClassBuilder& ReadOnly(std::string name, Get getter) {
    using F = std::decay_t<std::invoke_result_t<Get, const T&>>;
    info_.fields.push_back(FieldInfo{
        std::move(name), [getter](const Component& c) { return ValueTraits<F>::To(getter(static_cast<const T&>(c))); },
        nullptr});
    return *this;
  }

  // A member reported as a JSON value and never set: setting it answers `refusal`.
  template <class Get>
  ClassBuilder& Reported(std::string name, Get toValue, std::string refusal) {
    info_.fields.push_back(FieldInfo{std::move(name),
                                     [toValue](const Component& c) { return Value(toValue(static_cast<const T&>(c))); },
                                     [refusal = std::move(refusal)](Component&, const Value&) { return refusal; }});
    return *this;
  }

  template <class C, class R>
  ClassBuilder& Op(std::string name, R (C::*fn)()) {
    info_.ops.push_back(
        OpInfo{std::move(name), ArgKind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }, fn});
    return *this;
  }

  template <class C, class R, class A>
  ClassBuilder& Op(std::string name, R (C::*fn)(A)) {
    using Arg = std::decay_t<A>;
    info_.ops.push_back(OpInfo{std::move(name), ArgKindOf<Arg>(),
                               [fn](Component& c, const Value& v) {
                                 Arg arg{};
                                 ValueTraits<Arg>::From(v, arg);
                                 (static_cast<T&>(c).*fn)(arg);
                               },
                               fn});
    return *this;
  }

 private:
  template <class A>
  static constexpr ArgKind ArgKindOf() {
    if constexpr (std::is_same_v<A, bool>)
      return ArgKind::Bool;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
      return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<A>)
      return ArgKind::Float;
    else if constexpr (std::is_same_v<A, std::string>)
      return ArgKind::String;
    else
      return ArgKind::Object;
  }
  ClassInfo& info_;
};

template <class T>
bool RegisterClass(const char* name, void (*body)(ClassBuilder<T>&)) {
  if (ClassOfType(typeid(T))) return true;  // a list named it already
  ClassInfo& info = RegisterClassInfo(name, typeid(T));
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.create = [](SceneObject& o) -> Component& { return o.AddComponent<T>(); };
  }
  if constexpr (std::is_base_of_v<Manager<T>, T>) {
    info.instance = []() -> Component* { return T::Instance(); };
  }
  ClassBuilder<T> builder(info);
  body(builder);
  return true;
}

// The name under which class T registered the operation that calls member `fn`; "" when T is not
// registered or registered no operation for it.
template <class T, class F>
std::string OperationName(F fn) {
  const ClassInfo* info = ClassOfType(typeid(T));
  if (!info) return {};
  for (const OpInfo& op : info->ops) {
    if (const F* member = std::any_cast<F>(&op.member); member && *member == fn) return op.name;
  }
  return {};
}

// The class a registration body builds, from the type of its builder `c`.
template <class Builder>
using BuiltClass = typename std::remove_reference_t<Builder>::Class;

}  // namespace fl

// The registration block of a class, written once in its .cpp at file scope (after
// `using fl::T;`). It runs when the module's class list names the class (FL_CLASS), never by
// itself at start.
#define FL_REGISTER(T)                   \
  namespace fl {                         \
  void ReflectClass(ClassBuilder<T>& c); \
  }                                      \
  void fl::ReflectClass([[maybe_unused]] ::fl::ClassBuilder<T>& c)

// Registers T at program start: for a class that one file (a test) defines and registers by
// itself. Written at file scope after its FL_REGISTER block.
#define FL_REGISTER_AT_START(T) \
  [[maybe_unused]] static const bool kFlKnownAtStart_##T = ::fl::RegisterClass<T>(#T, &::fl::ReflectClass)

// One line of a module's class list: registers T under its own name with the block FL_REGISTER
// wrote for it. Used inside a function of namespace fl.
#define FL_CLASS(T)                            \
  do {                                         \
    void ReflectClass(::fl::ClassBuilder<T>&); \
    ::fl::RegisterClass<T>(#T, &ReflectClass); \
  } while (false)

// Inside a registration body: a field, an operation, or a const getter read as a read-only
// field, each under its own name.
#define FL_FIELD(member) c.Field(#member, &::fl::BuiltClass<decltype(c)>::member)
#define FL_OP(member) c.Op(#member, &::fl::BuiltClass<decltype(c)>::member)
#define FL_READ_ONLY(getter) \
  c.ReadOnly(#getter, [](const ::fl::BuiltClass<decltype(c)>& self) { return self.getter(); })

namespace fl {

template <class T>
std::string ValueTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T>>>::From(const nlohmann::json& j, T*& out) {
  if (j.is_null()) {
    out = nullptr;
    return {};
  }
  if (!j.is_string()) return "expected an object path or null";
  std::string error;
  SceneObject* o = ResolveObjectForValue(j.get<std::string>(), &error);
  if (!o) return error;
  T* c = o->GetComponent<T>();
  if (!c) return "object " + j.get<std::string>() + " has no such component";
  out = c;
  return {};
}

}  // namespace fl
