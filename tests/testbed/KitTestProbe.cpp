/*
 * Turns each bound event into one line of text in a journal shared by all probes, so a test can
 * compare which events came and in what order.
 */
#include "KitTestProbe.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(KitTestProbe, Behaviour) {
  type.Operation("OnCharacterDead", &KitTestProbe::OnCharacterDead);
  type.Operation("OnDamaged", &KitTestProbe::OnDamaged);
  type.Operation("Ping", &KitTestProbe::Ping);
}

std::vector<std::string>& KitTestProbe::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void KitTestProbe::OnCharacterDead(GameObject* character) {
  // A null character is written as dead(none) instead of being dereferenced.
  Journal().push_back("dead(" + (character ? character->name : std::string("none")) + ")");
}

void KitTestProbe::OnDamaged(int value) {
  Journal().push_back("damaged(" + std::to_string(value) + ")");
}

void KitTestProbe::Ping() {
  Journal().push_back("ping");
}

}  // namespace tps
