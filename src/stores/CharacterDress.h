#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace tps {

/// Dresses a menu figure as a store character: the character's head object (with its outfit pieces)
/// is the only one shown, and the body takes the character's material. Used by the character store's
/// stand and by the home screen's figure, so both show a character the same way.
struct CharacterDress {
  static void Apply(const std::vector<GameObjectRef>& faces, GameObject* body, const std::string* material,
                    int characterID);
};

}  // namespace tps
