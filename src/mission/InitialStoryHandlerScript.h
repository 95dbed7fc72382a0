#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

namespace tps {

class Label;

/// The story introduction before the menu: played until the player has won a first solo mission
/// ("initialStoryData"), skipped straight to `sceneName` behind the loading screen afterwards, and
/// skippable by its button. It also types the story's captions for the cut-scene shots.
class InitialStoryHandlerScript : public Behaviour {
  TPS_TYPE(InitialStoryHandlerScript)
 public:
  static constexpr double kCaptionStart = 1.2;
  static constexpr double kCaptionLetter = 0.05;

  std::vector<GameObjectRef> initialStoryData;
  GameObjectRef loadingScreen;
  std::string sceneName;
  bool isMMScene = false;

  void OnEnable() override;
  void skip_fn();
  /// Types `message` into `messageBox` on this behaviour: 1.2 s, then a character every 0.05 s.
  void TriggerTyper(std::string message, Label* messageBox);

 private:
  void LoadNext();
  Routine Type(Ref<Label> label, std::string message);
};

}  // namespace tps
