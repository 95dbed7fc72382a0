/*
 * Keeps one process-wide, unowned pointer to the input backend, null until Provide; a later
 * Provide replaces it.
 */
#include "platform/app/ScenarioInput.h"

namespace tps {
namespace {

ScenarioInput*& Slot() {
  static ScenarioInput* provided = nullptr;
  return provided;
}

}  // namespace

void ScenarioInput::Provide(ScenarioInput& input) {
  Slot() = &input;
}

ScenarioInput* ScenarioInput::Provided() {
  return Slot();
}

}  // namespace tps
