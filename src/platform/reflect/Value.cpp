/*
 * Turns dynamic values into readable text and tests references for a live target; handles are
 * looked up through Object::Resolve at the time of the call, so the answer can change once a
 * target is destroyed.
 */
#include "platform/reflect/Value.h"

#include <cstdio>

#include "platform/core/GameObject.h"

namespace tps {
namespace {

// %g keeps six significant digits and drops trailing zeros: 2.0f prints as 2, just like the int 2,
// and 1234567.f as 1.23457e+06.
std::string Number(float f) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
  return buffer;
}

}  // namespace

// The type test must come first, since As throws when the variant holds another type.
bool Value::IsNoneRef() const { return Is<ObjectRefValue>() && !Object::Resolve(As<ObjectRefValue>().handle); }

std::string Value::ToString() const {
  struct Printer {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Number(f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const glm::vec2& v) const { return "(" + Number(v.x) + ", " + Number(v.y) + ")"; }
    std::string operator()(const glm::vec3& v) const {
      return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")";
    }
    std::string operator()(const Color& c) const {
      return "rgba(" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ", " + Number(c.a) + ")";
    }
    std::string operator()(const ObjectRefValue& r) const {
      Object* o = Object::Resolve(r.handle);
      if (!o) return "none";
      if (auto* g = dynamic_cast<GameObject*>(o)) return g->Path();
      if (auto* c = dynamic_cast<Component*>(o)) return c->Describe();
      return "object";
    }
    // Nested lists recurse through ToString; no comma precedes item 0, and an empty list prints
    // [].
    std::string operator()(const List& list) const {
      std::string out = "[";
      for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i].ToString();
      return out + "]";
    }
  };
  return std::visit(Printer{}, data);
}

}  // namespace tps
