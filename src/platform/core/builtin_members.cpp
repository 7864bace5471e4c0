// Members every object has, by name, for the driver and scene content.
#include "platform/core/reflection.h"

namespace fl {
namespace {

// V is the type a write is converted to and has to be named by the caller, while Get and Set are
// deduced. get returns a finished Value, so the lambda passed in does the conversion for reading;
// set returns an error text, and an empty one means the write went through.
template <class V, class Get, class Set>
void Member(ObjectClassInfo& cls, std::string name, Get get, Set set) {
  cls.members.push_back(ObjectMemberInfo{std::move(name),
                                         [get](const SceneObject& o) -> std::optional<Value> { return get(o); },
                                         [set](SceneObject& o, const Value& v) {
                                           V value{};
                                           std::string error = ValueTraits<V>::From(v, value);
                                           // set runs on a converted value only, so a value of the
                                           // wrong kind leaves the object as it was and the
                                           // conversion error goes back to the caller.
                                           if (error.empty()) error = set(o, value);
                                           return error;
                                         }});
}

// Unlike in Member, get returns the plain field, which is converted here, and set returns nothing,
// since a value that converts is stored with no further check.
template <class V, class Get, class Set>
void RectMember(ObjectClassInfo& cls, std::string name, Get get, Set set) {
  cls.members.push_back(ObjectMemberInfo{std::move(name),
                                         [get](const SceneObject& o) -> std::optional<Value> {
                                           // An object without a layout reads as nullopt rather
                                           // than as a default rect, and neither reading nor
                                           // writing by name creates one as EnsureRect would.
                                           if (!o.rect()) return std::nullopt;
                                           return ValueTraits<V>::To(get(*o.rect()));
                                         },
                                         [set](SceneObject& o, const Value& v) -> std::string {
                                           if (!o.rect()) return "object has no RectTransform";
                                           V value{};
                                           std::string error = ValueTraits<V>::From(v, value);
                                           if (error.empty()) set(*o.rect(), value);
                                           return error;
                                         }});
}

}  // namespace

// Each class is filled before the next is registered, so no reference from RegisterObjectClass is
// used after a later call to it. The Transform members write through SceneObject's setters, which
// also list the object as moved.
void RegisterObjectMembers() {
  ObjectClassInfo& t = RegisterObjectClass("Transform");
  Member<Vec3>(
      t, "position", [](const SceneObject& o) { return ValueTraits<Vec3>::To(o.position()); },
      [](SceneObject& o, const Vec3& v) {
        o.SetPosition(v);
        return std::string();
      });
  Member<Vec3>(
      t, "localPosition", [](const SceneObject& o) { return ValueTraits<Vec3>::To(o.localPosition()); },
      [](SceneObject& o, const Vec3& v) {
        o.SetLocalPosition(v);
        return std::string();
      });
  Member<Quat>(
      t, "rotation", [](const SceneObject& o) { return ValueTraits<Quat>::To(o.rotation()); },
      [](SceneObject& o, const Quat& q) {
        // SetRotation normalizes, so a quaternion of length 2 works like one of length 1, but one
        // of almost no length names no rotation; it is refused and the pose stays.
        if (glm::length(q) < 1e-6f) return std::string("rotation must not be zero");
        o.SetRotation(q);
        return std::string();
      });
  Member<Quat>(
      t, "localRotation", [](const SceneObject& o) { return ValueTraits<Quat>::To(o.localRotation()); },
      [](SceneObject& o, const Quat& q) {
        if (glm::length(q) < 1e-6f) return std::string("rotation must not be zero");
        o.SetLocalRotation(q);
        return std::string();
      });
  // Angles are derived from the quaternion at every read, so they may differ from those written
  // while meaning the same rotation: -90 about Y reads as about 270, and (120, 0, 0) as about (60,
  // 180, 180).
  Member<Vec3>(
      t, "eulerAngles", [](const SceneObject& o) { return ValueTraits<Vec3>::To(o.eulerAngles()); },
      [](SceneObject& o, const Vec3& v) {
        o.SetEulerAngles(v);
        return std::string();
      });
  Member<Vec3>(
      t, "localEulerAngles", [](const SceneObject& o) { return ValueTraits<Vec3>::To(o.localEulerAngles()); },
      [](SceneObject& o, const Vec3& v) {
        o.SetLocalEulerAngles(v);
        return std::string();
      });
  Member<Vec3>(
      t, "localScale", [](const SceneObject& o) { return ValueTraits<Vec3>::To(o.localScale()); },
      [](SceneObject& o, const Vec3& v) {
        o.SetLocalScale(v);
        return std::string();
      });

  // These setters assign the fields of the rect directly, so a layout change does not list the
  // object as moved the way a pose change does.
  ObjectClassInfo& r = RegisterObjectClass("RectTransform");
  RectMember<Vec2>(
      r, "anchoredPosition", [](const RectTransform& rt) { return rt.anchoredPosition; },
      [](RectTransform& rt, const Vec2& v) { rt.anchoredPosition = v; });
  RectMember<Vec2>(
      r, "sizeDelta", [](const RectTransform& rt) { return rt.sizeDelta; },
      [](RectTransform& rt, const Vec2& v) { rt.sizeDelta = v; });
  RectMember<Vec2>(
      r, "anchorMin", [](const RectTransform& rt) { return rt.anchorMin; },
      [](RectTransform& rt, const Vec2& v) { rt.anchorMin = v; });
  RectMember<Vec2>(
      r, "anchorMax", [](const RectTransform& rt) { return rt.anchorMax; },
      [](RectTransform& rt, const Vec2& v) { rt.anchorMax = v; });
  RectMember<Vec2>(
      r, "pivot", [](const RectTransform& rt) { return rt.pivot; },
      [](RectTransform& rt, const Vec2& v) { rt.pivot = v; });

  ObjectClassInfo& s = RegisterObjectClass("SceneObject");
  Member<std::string>(
      s, "tag", [](const SceneObject& o) { return Value(o.tag()); },
      [](SceneObject& o, const std::string& v) {
        o.SetTag(v);
        return std::string();
      });
  Member<int>(
      s, "layer", [](const SceneObject& o) { return Value(o.layer()); },
      [](SceneObject& o, int v) {
        // SetLayer stores any int, so the range is kept here for writes by name: 31 is taken,
        // while 32 and -1 return the error and leave the layer alone.
        if (v < 0 || v > 31) return std::string("layer must be 0 to 31");
        o.SetLayer(v);
        return std::string();
      });
  // This is the object's own flag: under an inactive parent, writing true reads back as true
  // although the object stays inactive in the hierarchy.
  Member<bool>(
      s, "activeSelf", [](const SceneObject& o) { return Value(o.activeSelf()); },
      [](SceneObject& o, bool v) {
        o.SetActive(v);
        return std::string();
      });
  // Names need not be unique, and FindChild returns the first match. A name containing '/' cannot
  // be reached through FindPath, which splits there.
  Member<std::string>(
      s, "name", [](const SceneObject& o) { return Value(o.name()); },
      [](SceneObject& o, const std::string& v) {
        o.SetName(v);
        return std::string();
      });
}

}  // namespace fl
