/*
 * Compares two values by trying the widest rule first: numbers, then references, then values of
 * one same kind. Equal decides sameness and calls itself for list items. Holds builds all six
 * operators on the same rules, so `<=` and `==` agree about close numbers.
 */
#include "platform/app/ValueCompare.h"

#include <algorithm>
#include <cmath>

#include "platform/app/ScenarioParser.h"
#include "platform/core/Object.h"

namespace tps {
namespace {

bool Near(double a, double b) {
  // The tolerance is 1e-5 up to size 1 and grows with the larger number beyond it: near 200000 it
  // is about 2.
  return std::abs(a - b) <= ValueCompare::kTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

bool IsReference(const Value& v) {
  return v.IsNone() || v.Is<ObjectRefValue>();
}

// None and a reference whose target is gone both give null, so they compare equal. Call it only
// after IsReference, because anything else is read as an ObjectRefValue.
Object* Target(const Value& v) {
  return v.IsNone() ? nullptr : Object::Resolve(v.As<ObjectRefValue>().handle);
}

// Ints stay exact (a float holds only 24 bits of them).
double Number(const Value& v) {
  return v.Is<int>() ? v.As<int>() : v.As<float>();
}

bool NumbersEqual(const Value& a, const Value& b) {
  // Two ints skip the tolerance: 200000 and 200001 differ as ints, but count as equal once either
  // is a float.
  if (a.Is<int>() && b.Is<int>()) return a.As<int>() == b.As<int>();
  return Near(Number(a), Number(b));
}

}  // namespace

bool ValueCompare::Equal(const Value& a, const Value& b) {
  if (a.IsNumber() && b.IsNumber()) return NumbersEqual(a, b);
  if (IsReference(a) && IsReference(b)) return Target(a) == Target(b);
  // The two tests above must come first, since int and float, or none and a reference, have
  // different indexes.
  if (a.data.index() != b.data.index()) return false;
  if (a.Is<glm::vec2>()) {
    auto x = a.As<glm::vec2>(), y = b.As<glm::vec2>();
    return Near(x.x, y.x) && Near(x.y, y.y);
  }
  if (a.Is<glm::vec3>()) {
    auto x = a.As<glm::vec3>(), y = b.As<glm::vec3>();
    return Near(x.x, y.x) && Near(x.y, y.y) && Near(x.z, y.z);
  }
  if (a.Is<Color>()) {
    auto x = a.As<Color>(), y = b.As<Color>();
    return Near(x.r, y.r) && Near(x.g, y.g) && Near(x.b, y.b) && Near(x.a, y.a);
  }
  if (a.Is<Value::List>()) {
    const auto &x = a.As<Value::List>(), &y = b.As<Value::List>();
    // Sizes are checked first because std::equal reads as many items from y as x has.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), Equal);
  }
  return a == b;
}

bool ValueCompare::Holds(const Value& a, CompareOp op, const Value& b, bool& holds, std::string& error) {
  if (op == CompareOp::Equal || op == CompareOp::NotEqual) {
    // For NotEqual on equal values this is true == false, so `holds` becomes false.
    holds = Equal(a, b) == (op == CompareOp::Equal);
    return true;
  }
  // The return value says whether the comparison could be made and `holds` carries the answer; on
  // failure `holds` is left untouched.
  if (!a.IsNumber() || !b.IsNumber()) {
    error = std::string(ScenarioParser::CompareOpText(op)) + " compares numbers; got " + a.ToString() +
            " and " + b.ToString();
    return false;
  }
  // Within the tolerance the numbers count as equal, so `<` needs a real difference.
  bool equal = NumbersEqual(a, b);
  bool less = !equal && Number(a) < Number(b);
  switch (op) {
    case CompareOp::Less:
      holds = less;
      break;
    case CompareOp::LessEqual:
      holds = less || equal;
      break;
    case CompareOp::Greater:
      holds = !less && !equal;
      break;
    default:
      holds = !less;
      break;
  }
  return true;
}

}  // namespace tps
