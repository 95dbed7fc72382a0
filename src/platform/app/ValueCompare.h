#pragma once
#include <string>

#include "platform/app/ScenarioCommand.h"
#include "platform/reflect/Value.h"

namespace tps {

/// Comparisons as scenarios make them: ints and floats as numbers, floats within 1e-5 (relative to the
/// size of the numbers above 1), vectors and colours item by item, references by identity (a destroyed
/// target is none), lists item by item. Values of different kinds are unequal.
class ValueCompare {
 public:
  static constexpr double kTolerance = 1e-5;

  static bool Equal(const Value& a, const Value& b);
  /// Whether `a OP b` holds; false with a reason when `<`, `<=`, `>` or `>=` meet something not a number.
  static bool Holds(const Value& a, CompareOp op, const Value& b, bool& holds, std::string& error);
};

}  // namespace tps
