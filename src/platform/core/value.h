#pragma once
// Conversion of field values to and from JSON, for reflection and the driver.
// A reference to an object is its path (or null); a component reference is its object's path.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace fl {

class SceneObject;
class Component;

// Resolves a path or unique name among the loaded objects (nullptr and a reason when not found).
SceneObject* ResolveObjectForValue(const std::string& path, std::string* error);
std::string ObjectPathForValue(const SceneObject* object);
const SceneObject* ObjectOfComponent(const Component* component);

// The primary template has no definition, so a field type without a specialization fails to
// compile. Enable exists only so that the enable_if specializations below can drop out.
template <class T, class Enable = void>
struct ValueTraits;

namespace detail {
// "expected a whole number from LO to HI": out of line, since GCC 12 at -O3 takes the inlined
// string concatenation for an overflow (-Warray-bounds) and would stop a build that treats
// warnings as errors.
std::string WholeNumberRange(const std::string& lo, const std::string& hi);
}  // namespace detail

// Types a module can name: a pointer to T where T has name() and a static FindByName.
template <class T, class = void>
struct HasFindByName : std::false_type {};
// Chosen only when both expressions in void_t are well formed; otherwise the false_type above
// applies.
template <class T>
struct HasFindByName<
    T, std::void_t<decltype(T::FindByName(std::string_view{})), decltype(std::declval<const T&>().name())>>
    : std::true_type {};

// Strict on purpose of type: the numbers 0 and 1 are refused, not read as false and true.
template <>
struct ValueTraits<bool> {
  static nlohmann::json To(bool v) { return v; }
  static std::string From(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return {};
  }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static nlohmann::json To(T v) { return v; }
  static std::string From(const nlohmann::json& j, T& out) {
    constexpr auto lo = static_cast<long double>(std::numeric_limits<T>::min());
    constexpr auto hi = static_cast<long double>(std::numeric_limits<T>::max());
    long double v = 0;
    if (j.is_number_unsigned()) {
      v = static_cast<long double>(j.get<uint64_t>());
    } else if (j.is_number_integer()) {
      v = static_cast<long double>(j.get<int64_t>());
    } else if (j.is_number_float()) {
      v = static_cast<long double>(j.get<double>());
      if (v != std::floor(v)) return "expected a whole number";
    } else {
      return "expected a whole number";
    }
    if (v < lo || v > hi) {
      return detail::WholeNumberRange(std::to_string(std::numeric_limits<T>::min()),
                                      std::to_string(std::numeric_limits<T>::max()));
    }
    out = static_cast<T>(v);
    return {};
  }
};

// Enums travel as their number, not as a name. Unlike integer fields, a JSON float is refused here
// even when it is whole, such as 2.0.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static nlohmann::json To(T v) { return static_cast<int>(v); }
  static std::string From(const nlohmann::json& j, T& out) {
    if (!j.is_number_integer()) return "expected a whole number";
    out = static_cast<T>(j.get<int>());
    return {};
  }
};

// The shortest decimal text that reads back as the same 32-bit float ("0.25", "163.5").
std::string ShortestFloat(float value);
// A float as a JSON number that prints in its shortest form.
nlohmann::json FloatJson(float value);

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static nlohmann::json To(T v) {
    // Widening a float to double would expose its rounding: 0.1f would print as
    // 0.10000000149011612. FloatJson keeps it at 0.1.
    if constexpr (std::is_same_v<T, float>) {
      return FloatJson(v);
    } else {
      return v;
    }
  }
  static std::string From(const nlohmann::json& j, T& out) {
    if (!j.is_number()) return "expected a number";
    out = j.get<T>();
    return {};
  }
};

template <>
struct ValueTraits<std::string> {
  static nlohmann::json To(const std::string& v) { return v; }
  static std::string From(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return "expected a string";
    out = j.get<std::string>();
    return {};
  }
};

namespace detail {
// Reads count numbers into out, which must have room for them, and returns an empty text on
// success. The vector and color traits pass the address of their first member, so they depend on
// the members lying next to each other in the order used by To.
std::string FloatsFrom(const nlohmann::json& j, float* out, size_t count);
}

template <>
struct ValueTraits<Vec2> {
  static nlohmann::json To(const Vec2& v) { return {FloatJson(v.x), FloatJson(v.y)}; }
  static std::string From(const nlohmann::json& j, Vec2& out) { return detail::FloatsFrom(j, &out.x, 2); }
};
template <>
struct ValueTraits<Vec3> {
  static nlohmann::json To(const Vec3& v) { return {FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}; }
  static std::string From(const nlohmann::json& j, Vec3& out) { return detail::FloatsFrom(j, &out.x, 3); }
};
template <>
struct ValueTraits<Vec4> {
  static nlohmann::json To(const Vec4& v) { return {FloatJson(v.x), FloatJson(v.y), FloatJson(v.z), FloatJson(v.w)}; }
  static std::string From(const nlohmann::json& j, Vec4& out) { return detail::FloatsFrom(j, &out.x, 4); }
};
template <>
struct ValueTraits<Quat> {
  static nlohmann::json To(const Quat& q) { return {FloatJson(q.x), FloatJson(q.y), FloatJson(q.z), FloatJson(q.w)}; }
  // JSON holds x, y, z, w, but the constructor takes w first, so the numbers go through a
  // temporary array: [0, 0, 0, 1] becomes Quat(1, 0, 0, 0).
  static std::string From(const nlohmann::json& j, Quat& out) {
    float f[4];
    std::string e = detail::FloatsFrom(j, f, 4);
    if (e.empty()) out = Quat(f[3], f[0], f[1], f[2]);
    return e;
  }
};
// Alpha is part of the array in both directions; From asks for four numbers.
template <>
struct ValueTraits<Color> {
  static nlohmann::json To(const Color& c) { return {FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)}; }
  static std::string From(const nlohmann::json& j, Color& out) { return detail::FloatsFrom(j, &out.r, 4); }
};

template <>
struct ValueTraits<SceneObject*> {
  static nlohmann::json To(const SceneObject* o) {
    if (!o) return nullptr;
    return ObjectPathForValue(o);
  }
  static std::string From(const nlohmann::json& j, SceneObject*& out) {
    if (j.is_null()) {
      out = nullptr;
      return {};
    }
    if (!j.is_string()) return "expected an object path or null";
    std::string error;
    SceneObject* o = ResolveObjectForValue(j.get<std::string>(), &error);
    // A failed lookup passes on the resolver's reason and keeps the old pointer; only an explicit
    // null clears it.
    if (!o) return error;
    out = o;
    return {};
  }
};

// Component pointers: the object's path; resolving takes the component of that class on it.
template <class T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static nlohmann::json To(const T* c) {
    if (!c) return nullptr;
    return ObjectPathForValue(ObjectOfComponent(c));
  }
  static std::string From(const nlohmann::json& j, T*& out);  // defined in object_value.h
};

// Component classes are excluded even if they have name() and FindByName, since they would
// otherwise match two specializations and be ambiguous.
template <class T>
struct ValueTraits<T*, std::enable_if_t<HasFindByName<T>::value && !std::is_base_of_v<Component, T>>> {
  static nlohmann::json To(const T* v) {
    if (!v) return nullptr;
    return std::string(v->name());
  }
  static std::string From(const nlohmann::json& j, T*& out) {
    if (j.is_null()) {
      out = nullptr;
      return {};
    }
    if (!j.is_string()) return "expected a name or null";
    T* found = T::FindByName(j.get<std::string>());
    if (!found) return "no such " + std::string("asset: ") + j.get<std::string>();
    out = found;
    return {};
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static nlohmann::json To(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(ValueTraits<T>::To(e));
    return a;
  }
  static std::string From(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return "expected an array";
    // Elements are collected in a separate vector and moved to out at the end, so one bad element
    // leaves the field as it was.
    std::vector<T> values(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // Read into a local, not straight into values[i]: for std::vector<bool> an element is a
      // proxy that cannot bind to bool&.
      T value{};
      std::string e = ValueTraits<T>::From(j[i], value);
      // The index goes in front of the inner error, as in "element 2: expected a number"; nested
      // vectors add one prefix per level.
      if (!e.empty()) return "element " + std::to_string(i) + ": " + e;
      values[i] = std::move(value);
    }
    out = std::move(values);
    return {};
  }
};

}  // namespace fl
