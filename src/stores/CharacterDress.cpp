/*
 * Switches every head off before turning the chosen one on, then paints the body through the first
 * renderer it finds.
 */
#include "stores/CharacterDress.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "stores/StoreLists.h"

namespace tps {

void CharacterDress::Apply(const std::vector<GameObjectRef>& faces, GameObject* body,
                           const std::string* material, int characterID) {
  stores::SetAllActive(faces, false);
  stores::SetActiveAt(faces, characterID, true);
  // The head has already changed by now; a null material or body skips only the painting.
  if (!material || !body) return;
  if (auto* skinned = body->GetComponent<SkinnedMeshRenderer>()) {
    skinned->SetMaterial(*material);
    return;
  }
  // The body object itself is tried before its children.
  auto* mesh = body->GetComponent<MeshRenderer>();
  if (!mesh) mesh = body->GetComponentInChildren<MeshRenderer>(true);
  if (mesh) mesh->SetMaterial(*material);
}

}  // namespace tps
