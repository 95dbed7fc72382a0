#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Dropdown;

/// A language drop-down kept for the scene; the game's texts are not translated, so it does nothing.
/// The language choice is the hub's.
class LanguageTranslatorScript : public Behaviour {
  TPS_TYPE(LanguageTranslatorScript)
 public:
  Ref<Dropdown> dropDown;
  std::vector<SpriteRef> flags;

  void Start() override {}
  void userSelectedLanguage(int) {}
};

}  // namespace tps
