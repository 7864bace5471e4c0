#pragma once
// A reflected member whose setter can refuse a value with a reason (the driver's `set` then
// answers with an error instead of "ok"). Call after the class's FL_REGISTER block.
#include <string>
#include <typeinfo>

#include "platform/core/reflection.h"

namespace fl {

template <class T, class V, class Get, class Set>
bool AddCheckedProperty(const char* className, std::string name, Get getter, Set setter) {
  ClassInfo& info = RegisterClassInfo(className, typeid(T));
  info.fields.push_back(FieldInfo{
      std::move(name),
      [getter](const Component& c) { return ValueTraits<V>::To(getter(static_cast<const T&>(c))); },
      [setter](Component& c, const Value& v) -> std::string {
        V value{};
        std::string error = ValueTraits<V>::From(v, value);
        if (!error.empty()) return error;
        return setter(static_cast<T&>(c), value);
      }});
  return true;
}

}  // namespace fl
