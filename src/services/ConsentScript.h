#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// The consent dialog that opens the game: starts the ad and analytics services and moves on to the
/// next scene. Accepting is remembered ("IsFirstTime"); declining shows the dialog again next start.
class ConsentScript : public Behaviour {
  TPS_TYPE(ConsentScript)
 public:
  int nextSceneIndex = 1;
  std::string PrivacyPolicyLink;
  std::string TermConditionsLink;
  /// The first child of this object, taken before the first frame.
  GameObjectRef dialog;

  void Start() override;

  void Yes();
  void No();
  void openPrivacyPolicy();
  void openTermPolicy();

 private:
  void HideDialog();
  void LoadNextScene();
};

}  // namespace tps
