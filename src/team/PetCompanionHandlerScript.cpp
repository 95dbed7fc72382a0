/*
 * Applies the saved look and a random starting place each time the pet is enabled, so a changed
 * choice is picked up at the next enable.
 */
#include "team/PetCompanionHandlerScript.h"

#include "core/SaveKeys.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "team/DTMManagerScript.h"

namespace tps {

TPS_REFLECT(PetCompanionHandlerScript, Behaviour) {
  using P = PetCompanionHandlerScript;
  type.Field("selectedPetCompanionID", &P::selectedPetCompanionID)
      .Field("foxMesh", &P::foxMesh)
      .Field("foxMat", &P::foxMat)
      .Field("petPos", &P::petPos);
}

void PetCompanionHandlerScript::OnEnable() {
  if (!DTMManagerScript::Instance) return;
  const int chosen = Prefs().GetInt(keys::kSelectedCompanion);
  // Leaves before both steps: with 3 saved, the pet keeps its material and its position.
  if (chosen < 0 || chosen > kLastPetLook) return;
  // A missing mesh or material skips only the look; the pet is still moved below.
  if (MeshRenderer* mesh = foxMesh.Get(); mesh && static_cast<size_t>(chosen) < foxMat.size())
    mesh->SetMaterial(foxMat[static_cast<size_t>(chosen)]);
  if (petPos.empty()) return;
  if (GameObject* spot = petPos[static_cast<size_t>(Random::Range(0, static_cast<int>(petPos.size())))].Get())
    transform().SetPosition(spot->transform.Position());
}

}  // namespace tps
