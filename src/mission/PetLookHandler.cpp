/*
 * Applies the saved companion's skin to the pet's renderer whenever the pet is enabled, or when
 * ToSetLook is called by name.
 */
#include "mission/PetLookHandler.h"

#include "core/SaveKeys.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"

namespace tps {

TPS_REFLECT(PetLookHandler, Behaviour) {
  type.Field("body", &PetLookHandler::body)
      .Field("skins", &PetLookHandler::skins)
      .Operation("ToSetLook", &PetLookHandler::ToSetLook);
}

void PetLookHandler::OnEnable() {
  ToSetLook();
}

void PetLookHandler::ToSetLook() {
  const int companion = Prefs().GetInt(keys::kSelectedCompanion);
  // With three skins, indices 0 to 2 pass; -1 or 3 leaves the current material alone.
  if (companion < 0 || companion >= static_cast<int>(skins.size())) return;
  if (MeshRenderer* renderer = body.Get()) renderer->SetMaterial(skins[static_cast<size_t>(companion)]);
}

}  // namespace tps
