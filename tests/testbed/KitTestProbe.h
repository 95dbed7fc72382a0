#pragma once
// Receives the kit's scene bindings (death and damage events) and writes them to a shared journal.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class KitTestProbe : public Behaviour {
  TPS_TYPE(KitTestProbe)
 public:
  static std::vector<std::string>& Journal();

  /// "dead(NAME)" for the character the death event passed.
  void OnCharacterDead(GameObject* character);
  /// "damaged(VALUE)".
  void OnDamaged(int value);
  /// "ping".
  void Ping();
};

}  // namespace tps
