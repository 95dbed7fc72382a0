#pragma once
// A behaviour with a field of every reflected kind and a few operations, for the scenario runner's tests.
#include <string>
#include <vector>

#include "ScenarioTestButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace tps {

class ScenarioTestProbe : public Behaviour {
  TPS_TYPE(ScenarioTestProbe)
 public:
  int count = 0;
  float speed = 0.f;
  bool flag = false;
  std::string text;
  glm::vec3 offset{0.f};
  Color tint;
  GameObjectRef target;
  Ref<ScenarioTestButton> button;  // a reference to its own type would recurse in the table's set-up
  std::vector<GameObjectRef> screens;
  std::vector<int> numbers;

  void Add(int amount) { count += amount; }
  int Sum(int a, int b) const { return a + b; }
  /// Read-only: worked out from `count`.
  int doubled() const { return 2 * count; }
  void Link(ScenarioTestButton* pressable) { button = pressable; }
  /// Destroys the target at the end of the frame.
  void DestroyTarget();
  /// Dereferences a none reference, as broken game code would.
  void Throw() { button->presses = 1; }
};

}  // namespace tps
