#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class MeshRenderer;

/// On the player's pet in a team match: when it shows, it wears the saved companion's material and
/// starts at one of `petPos`. Companions past the pet's looks (3 and up) leave it as the scene has it.
/// The same pet serves solo missions, where the player wrapper places it: outside a match this does
/// nothing.
class PetCompanionHandlerScript : public Behaviour {
  TPS_TYPE(PetCompanionHandlerScript)
 public:
  static constexpr int kLastPetLook = 2;

  int selectedPetCompanionID = 0;
  Ref<MeshRenderer> foxMesh;
  std::vector<std::string> foxMat;
  std::vector<GameObjectRef> petPos;

  void OnEnable() override;
};

}  // namespace tps
