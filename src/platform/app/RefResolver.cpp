/*
 * Evaluates a parsed RefPath against the world, the settings store and the clock. Resolve takes a
 * starting value from Root, then applies Member or Item for each step, replacing the value and the
 * writer held in one RefPlace. Writers nest: a vector part or list item rebuilds its whole and
 * passes that to the writer of the step before, and a place without a writer is read-only. Missing
 * reports something that does not exist at the moment, Malformed a reference that does not fit
 * what it meets. The arguments of count and distance go through Resolve as well.
 */
#include "platform/app/RefResolver.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

using Writer = std::function<bool(const Value&, std::string&)>;

// Null still becomes a reference value, one with a default Handle. Root uses this for "nothing
// found", which Resolve then tells apart with IsNoneRef.
Value RefTo(const Object* o) {
  return ObjectRefValue{o ? o->GetHandle() : Handle{}};
}

// Looks up through the parents, so a child counts as going away when just an ancestor carries the
// pending flag.
bool BeingDestroyed(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g->IsDestroyPending()) return true;
  return false;
}

// Writes a value of type T with the reflection's own type check and message.
template <class T, class Apply>
Writer OnObject(GameObject& object, Apply apply) {
  // The writer may run after the object has gone, so it keeps a GameObjectRef and asks for the
  // object at that moment. The value's type is checked either way; a well-typed write to a
  // vanished object does nothing and still returns true.
  return [ref = GameObjectRef(&object), apply](const Value& v, std::string& error) {
    T converted{};
    if (!ValueTraits<T>::FromValue(v, converted, error)) return false;
    if (GameObject* g = ref.Get()) apply(*g, converted);
    return true;
  };
}

Writer PrefWriter(SettingsStore& store, std::string key) {
  // The key is copied but the store is captured by reference, so the store must outlive the
  // writer. The type of the written value decides the setter, whatever type the key held before.
  return [&store, key](const Value& v, std::string& error) {
    if (v.Is<int>())
      store.SetInt(key, v.As<int>());
    else if (v.Is<float>())
      store.SetFloat(key, v.As<float>());
    else if (v.Is<std::string>())
      store.SetString(key, v.As<std::string>());
    else if (v.IsNone())
      store.DeleteKey(key);
    else {
      error = "a saved setting holds an int, a float or a string (none deletes it); got " + v.ToString();
      return false;
    }
    return true;
  };
}

const char* KindOf(const Value& v) {
  // Indexed by the position of the alternative in Value::data, so the entries must keep the order
  // of that variant and cover all of it. The two vector entries are for vec2 and vec3.
  static const char* names[] = {"nothing",  "a bool",   "an int",   "a float",     "a string",
                                "a vector", "a vector", "a colour", "a reference", "a list"};
  return names[v.data.index()];
}

// Where an object, a component's object or a point (x, y, z) is.
bool PointOf(const Value& v, glm::vec3& at) {
  if (v.Is<glm::vec3>()) {
    at = v.As<glm::vec3>();
    return true;
  }
  if (!v.Is<ObjectRefValue>()) return false;
  // dynamic_cast turns null into null, so a handle that resolves to nothing passes both tests
  // below and ends at `return false`.
  Object* o = Object::Resolve(v.As<ObjectRefValue>().handle);
  if (auto* c = dynamic_cast<Component*>(o)) {
    at = c->gameObject().transform.Position();
    return true;
  }
  if (auto* g = dynamic_cast<GameObject*>(o)) {
    at = g->transform.Position();
    return true;
  }
  return false;
}

// Returns a reference into `v`, so assigning to it changes that value in place. VectorMember has
// limited `v` to a vec2, vec3 or Color and `i` to its parts beforehand; with another kind std::get
// would throw.
float& PartOf(Value& v, size_t i) {
  if (auto* v2 = std::get_if<glm::vec2>(&v.data)) return (*v2)[static_cast<int>(i)];
  if (auto* v3 = std::get_if<glm::vec3>(&v.data)) return (*v3)[static_cast<int>(i)];
  Color& c = std::get<Color>(v.data);
  return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
}

// .x .y .z of a vector and .r .g .b .a of a colour, written back as the whole value.
bool VectorMember(RefPlace& place, std::string_view member) {
  const Value& v = place.value;
  size_t count = v.Is<glm::vec2>() ? 2 : v.Is<glm::vec3>() ? 3 : v.Is<Color>() ? 4 : 0;
  std::string_view names = v.Is<Color>() ? "rgba" : "xyz";
  size_t i = member.size() == 1 ? names.find(member[0]) : std::string_view::npos;
  // One comparison covers the bad cases: `.z` on a vec2 finds 2 with a count of 2, an unknown or
  // longer name gives npos, and a value that is neither vector nor colour has a count of 0.
  if (i >= count) return false;
  // `v` is a reference to place.value, so the whole must be copied before place.value is
  // overwritten with the part.
  Value whole = place.value;
  Writer parent = std::move(place.write);
  place.value = PartOf(whole, i);
  // Writing 5 to `.position.y` of an object at (1, 2, 3) passes (1, 5, 3) to the position writer.
  // The 1 and 3 date from when the reference was resolved, not from the time of the write. Without
  // a parent writer the part stays read-only.
  if (parent)
    place.write = [parent, whole, i](const Value& part, std::string& error) {
      if (!part.IsNumber()) {
        error = "expected a number, got " + part.ToString();
        return false;
      }
      Value copy = whole;
      PartOf(copy, i) = part.AsNumber();
      return parent(copy, error);
    };
  return true;
}

ResolveStatus Fail(ResolveStatus status, std::string& error, std::string message) {
  error = std::move(message);
  return status;
}

ResolveStatus ComponentMember(Component& c, const std::string& member, RefPlace& place, std::string& error) {
  Ref<Component> ref(&c);
  // The place still carries the writer of the previous step. Clearing it leaves the branches that
  // set none of their own, such as `gameObject`, read-only.
  place.write = nullptr;
  // The order of these tests settles name clashes: the three built-in names win over a reflected
  // field, and a field wins over a component type.
  if (member == "gameObject") {
    place.value = RefTo(&c.gameObject());
  } else if (member == "enabled") {
    place.value = c.enabled();
    place.write = [ref](const Value& v, std::string& e) {
      bool on = false;
      if (!ValueTraits<bool>::FromValue(v, on, e)) return false;
      if (Component* target = ref.Get()) target->SetEnabled(on);
      return true;
    };
  } else if (member == "name") {
    RefResolver::ObjectProperty(c.gameObject(), member, place);
  } else if (const FieldInfo* field = c.Type().FindField(member)) {
    place.value = field->get(c);
    if (!field->readOnly())
      place.write = [ref, field](const Value& v, std::string& e) {
        Component* target = ref.Get();
        // A write after the component has gone is dropped and counts as done, as in OnObject.
        return target ? field->set(*target, v, e) : true;
      };
  } else if (const TypeInfo* type = TypeInfo::Find(member)) {
    // A type name moves on to the component of that type on the same object. If there is none the
    // value is an empty reference, and a further step from it gives Missing.
    place.value = RefTo(c.gameObject().GetComponent(*type));
  } else {
    RefPlace unused;
    // Called just to learn whether the name would work on the object; the place it fills is thrown
    // away. For a component without a `position` field, `.position` then gets the hint
    // `.gameObject.position`.
    bool ofObject = RefResolver::ObjectProperty(c.gameObject(), member, unused);
    return Fail(ResolveStatus::Malformed, error,
                "no field \"" + member + "\" on " + c.Type().name +
                    (ofObject ? " (it is a property of its object: .gameObject." + member + ")" : ""));
  }
  return ResolveStatus::Ok;
}

}  // namespace

// The same names appear as branches in ObjectProperty and in the error text of Member, so a new
// property belongs in all three.
const std::vector<std::string>& RefResolver::ObjectProperties() {
  static const std::vector<std::string> names{
      "name",     "tag",           "layer",      "active",           "activeInHierarchy",
      "position", "localPosition", "localScale", "localEulerAngles", "childCount",
      "parent",   "child"};
  return names;
}

// Returns false for an unknown name, leaving `out.value` as it was but `out.write` cleared.
// Properties that set no writer below are read-only.
bool RefResolver::ObjectProperty(GameObject& g, std::string_view name, RefPlace& out) {
  out.write = nullptr;
  if (name == "name") {
    out.value = g.name;
    out.write = OnObject<std::string>(g, [](GameObject& o, const std::string& v) { o.name = v; });
  } else if (name == "tag") {
    out.value = g.tag;
    out.write = OnObject<std::string>(g, [](GameObject& o, const std::string& v) {
      o.tag = v;
      World::Current().MarkStructureChanged();
      World::Current().MarkTagsChanged();
    });
  } else if (name == "layer") {
    out.value = g.layer;
    out.write = OnObject<int>(g, [](GameObject& o, int v) { o.layer = v; });
  } else if (name == "active") {
    out.value = g.activeSelf();
    out.write = OnObject<bool>(g, [](GameObject& o, bool v) { o.SetActive(v); });
  } else if (name == "activeInHierarchy") {
    out.value = g.activeInHierarchy();
  } else if (name == "position") {
    out.value = g.transform.Position();
    out.write = OnObject<glm::vec3>(g, [](GameObject& o, const glm::vec3& v) { o.transform.SetPosition(v); });
  } else if (name == "localPosition") {
    out.value = g.transform.localPosition;
    out.write =
        OnObject<glm::vec3>(g, [](GameObject& o, const glm::vec3& v) { o.transform.localPosition = v; });
  } else if (name == "localScale") {
    out.value = g.transform.localScale;
    out.write = OnObject<glm::vec3>(g, [](GameObject& o, const glm::vec3& v) { o.transform.localScale = v; });
  } else if (name == "localEulerAngles") {
    // Computed from localRotation and given no writer. `.localEulerAngles.x` is read-only as a
    // result, since VectorMember adds a writer only on top of an existing one.
    out.value = glm::vec3(Transform::ToEulerDegrees(g.transform.localRotation));
  } else if (name == "childCount") {
    out.value = static_cast<int>(g.children().size());
  } else if (name == "parent") {
    out.value = RefTo(g.parent());
  } else if (name == "child") {
    Value::List children;
    // The list has no writer, so children cannot be replaced through it. `.child[0].name` can
    // still be written, because the `name` step sets its own writer.
    for (auto& child : g.children()) children.push_back(RefTo(child.get()));
    out.value = std::move(children);
  } else {
    return false;
  }
  return true;
}

std::vector<Component*> RefResolver::Instances(const TypeInfo& type) const {
  std::vector<Component*> found = host_.world->FindObjectsOfType(type, true);
  // Objects on their way out are dropped here, so `@Type` does not pick them and `count(@Type)`
  // does not count them.
  std::erase_if(found, [](Component* c) { return BeingDestroyed(c->gameObject()); });
  return found;
}

ResolveStatus RefResolver::Resolve(const RefPath& ref, RefPlace& out, std::string& error) const {
  out = RefPlace{};
  ResolveStatus status = Root(ref, out, error);
  // Grows with each step so that a message names the place that failed: `/Hud.child[2].name` with
  // two children reports that `/Hud.child` has 2 items.
  std::string where = ref.root == RefPath::Root::Type ? "@" + ref.type->name : ref.name;
  for (size_t i = 0; i < ref.steps.size() && status == ResolveStatus::Ok; ++i) {
    const RefStep& step = ref.steps[i];
    // Root returns Ok even when it found nothing, so a bare `@Type` resolves to an empty reference
    // and it takes a step to make it Missing. Empty references met at later steps are reported by
    // Member.
    if (i == 0 && out.value.IsNoneRef())
      return Fail(ResolveStatus::Missing, error,
                  ref.root == RefPath::Root::Type ? "there is no " + ref.type->name + " in the loaded scenes"
                                                  : "there is no object at " + ref.name);
    status =
        step.member.empty() ? Item(out, step.index, where, error) : Member(out, step.member, where, error);
    where += step.member.empty() ? "[" + std::to_string(step.index) + "]" : "." + step.member;
  }
  return status;
}

ResolveStatus RefResolver::Root(const RefPath& ref, RefPlace& out, std::string& error) const {
  switch (ref.root) {
    case RefPath::Root::Type: {
      std::vector<Component*> found = Instances(*ref.type);
      // With several instances, the first one in the order the world returns them is taken.
      out.value = RefTo(found.empty() ? nullptr : found.front());
      return ResolveStatus::Ok;
    }
    case RefPath::Root::Path: {
      GameObject* g = host_.world->FindByPath(ref.name);
      out.value = RefTo(g && !BeingDestroyed(*g) ? g : nullptr);
      return ResolveStatus::Ok;
    }
    case RefPath::Root::Pref: {
      if (!host_.store) return Fail(ResolveStatus::Malformed, error, "this run has no saved settings");
      const SettingsStore& store = *host_.store;
      // The stored type picks the getter, so the value keeps that type. A key that is not set
      // reads as an empty Value rather than an error, and it still gets the writer below, which
      // can create it.
      switch (store.TypeOf(ref.name)) {
        case SettingType::Int:
          out.value = store.GetInt(ref.name);
          break;
        case SettingType::Float:
          out.value = store.GetFloat(ref.name);
          break;
        case SettingType::String:
          out.value = store.GetString(ref.name);
          break;
        case SettingType::None:
          out.value = Value{};
          break;
      }
      out.write = PrefWriter(*host_.store, ref.name);
      return ResolveStatus::Ok;
    }
    case RefPath::Root::Time: {
      const std::string& n = ref.name;
      if (n == "timeScale") {
        out.value = Time::timeScale();
        // The other time properties set no writer and are read-only.
        out.write = [](const Value& v, std::string& e) {
          float scale = 0;
          if (!ValueTraits<float>::FromValue(v, scale, e)) return false;
          Time::SetTimeScale(scale);
          return true;
        };
      } else if (n == "time") {
        out.value = static_cast<float>(Time::time());
      } else if (n == "deltaTime") {
        out.value = Time::deltaTime();
      } else if (n == "unscaledDeltaTime") {
        out.value = Time::unscaledDeltaTime();
      } else if (n == "realtimeSinceStartup") {
        out.value = static_cast<float>(Time::realtimeSinceStartup());
      } else if (n == "frameCount") {
        out.value = static_cast<int>(Time::frameCount());
      } else if (n == "fixedDeltaTime") {
        out.value = Time::fixedDeltaTime();
      } else {
        out.value = Device::ToString(Device::Now());
      }
      return ResolveStatus::Ok;
    }
    case RefPath::Root::Scene: {
      // The persistent scene is not a loaded scene of its own: before the first load there is none.
      Scene* scene = host_.world->ActiveScene();
      // Having no scene is a value and not a failure: `scene.active` reads as an empty string and
      // `scene.index` as -1.
      bool none = !scene || scene == &host_.world->PersistentScene();
      if (ref.name == "active")
        out.value = none ? std::string() : scene->name();
      else
        out.value = none ? -1 : scene->buildIndex();
      return ResolveStatus::Ok;
    }
    case RefPath::Root::Count: {
      const RefPath& inner = *ref.inner;
      // Resolving a bare `@Type` would give just its first instance, so the instances are counted
      // directly. A type with none counts as 0.
      if (inner.root == RefPath::Root::Type && inner.steps.empty()) {
        out.value = static_cast<int>(Instances(*inner.type).size());
        return ResolveStatus::Ok;
      }
      RefPlace counted;
      ResolveStatus status = Resolve(inner, counted, error);
      if (status != ResolveStatus::Ok) return status;
      if (!counted.value.Is<Value::List>())
        return Fail(ResolveStatus::Malformed, error,
                    "count() counts a list or the components of a type, and " + inner.text + " is " +
                        KindOf(counted.value));
      out.value = static_cast<int>(counted.value.As<Value::List>().size());
      return ResolveStatus::Ok;
    }
    case RefPath::Root::Distance: {
      glm::vec3 ends[2];
      const RefPath* refs[2] = {ref.inner.get(), ref.other.get()};
      for (int i = 0; i < 2; ++i) {
        RefPlace end;
        ResolveStatus status = Resolve(*refs[i], end, error);
        if (status != ResolveStatus::Ok) return status;
        // An empty reference gives Missing, since there is nothing to measure from, and a value of
        // the wrong kind gives Malformed. For the points (0, 0, 0) and (3, 4, 0) the result is 5.
        if (!PointOf(end.value, ends[i]))
          return Fail(
              end.value.IsNoneRef() ? ResolveStatus::Missing : ResolveStatus::Malformed, error,
              "distance() measures between objects (or their components) and vectors (x, y, z), and " +
                  refs[i]->text + " is " + (end.value.IsNoneRef() ? "none" : KindOf(end.value)));
      }
      out.value = glm::distance(ends[0], ends[1]);
      return ResolveStatus::Ok;
    }
  }
  return ResolveStatus::Ok;
}

ResolveStatus RefResolver::Member(RefPlace& place, const std::string& member, const std::string& where,
                                  std::string& error) const {
  // An empty Value is handled together with the references, so stepping into nothing gives Missing
  // and not the Malformed at the end of this method.
  if (place.value.Is<ObjectRefValue>() || place.value.IsNone()) {
    Object* o = place.value.IsNone() ? nullptr : Object::Resolve(place.value.As<ObjectRefValue>().handle);
    if (!o) return Fail(ResolveStatus::Missing, error, where + " is none");
    if (auto* c = dynamic_cast<Component*>(o)) return ComponentMember(*c, member, place, error);
    // This cast is unchecked. It relies on a resolved Object that is not a Component being a
    // GameObject.
    auto& g = static_cast<GameObject&>(*o);
    // Tried before the component types, so an object property wins over a type of the same name.
    if (ObjectProperty(g, member, place)) return ResolveStatus::Ok;
    if (const TypeInfo* type = TypeInfo::Find(member)) {
      place.value = RefTo(g.GetComponent(*type));
      place.write = nullptr;
      return ResolveStatus::Ok;
    }
    return Fail(
        ResolveStatus::Malformed, error,
        "no property \"" + member + "\" on the object " + where +
            " (objects have name, tag, layer, active, activeInHierarchy, position, localPosition, "
            "localScale, localEulerAngles, childCount, parent, child[N], and their components by type name)");
  }
  if (VectorMember(place, member)) return ResolveStatus::Ok;
  return Fail(ResolveStatus::Malformed, error,
              where + " is " + KindOf(place.value) + " and has no ." + member);
}

ResolveStatus RefResolver::Item(RefPlace& place, int index, const std::string& where, std::string& error) {
  if (!place.value.Is<Value::List>())
    return Fail(ResolveStatus::Malformed, error, where + " is " + KindOf(place.value) + ", not a list");
  // Copied because place.value is overwritten with the item below, while the writer still needs
  // the whole list.
  Value::List list = place.value.As<Value::List>();
  // ReadSteps accepts digits alone, so the index cannot be negative and the upper bound is the one
  // to test.
  if (index >= static_cast<int>(list.size()))
    return Fail(
        ResolveStatus::Missing, error,
        where + " has " + std::to_string(list.size()) + " items, so no [" + std::to_string(index) + "]");
  Writer parent = std::move(place.write);
  place.value = list[index];
  // Writing x to `[1]` of the list a, b, c passes a, x, c to the parent writer. For `[1].y` the
  // writers chain: VectorMember rebuilds the vector, this one rebuilds the list around it, and the
  // parent stores the list.
  if (parent)
    place.write = [parent, list, index](const Value& item, std::string& e) {
      Value::List copy = list;
      copy[index] = item;
      return parent(copy, e);
    };
  return ResolveStatus::Ok;
}

}  // namespace tps
