#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// The step of the first-run menu tutorial, kept across menu loads while "MMTutorial" is 0:
/// 0 = lead to the tutorial battle, 1 = open on environment selection.
class MMTutorial : public Behaviour {
  TPS_TYPE(MMTutorial)
 public:
  static Ref<MMTutorial> Instance;

  int sceneID = 0;

  void Awake() override;
  void ToSetSceneID(int toSet);

  /// True while the menu tutorial is still to be finished.
  static bool IsPending();
};

}  // namespace tps
