#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class MeshRenderer;

/// The mission's pet wears the skin of the companion chosen in the store ("SelectedCompanion") each time
/// it comes out, beside the solo player or as the team match's pet.
class PetLookHandler : public Behaviour {
  TPS_TYPE(PetLookHandler)
 public:
  Ref<MeshRenderer> body;
  /// Material names by companion index, as the companion store has them.
  std::vector<std::string> skins;

  void OnEnable() override;
  /// Puts on the skin of the saved companion; an index without a skin keeps the one worn.
  void ToSetLook();
};

}  // namespace tps
