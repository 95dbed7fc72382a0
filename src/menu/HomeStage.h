#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class Camera;

/// The home screen's stage: while home shows, its camera frames the player's character on a stand in
/// the attract street, dressed as the character a mission would dress the player as (owned and picked).
/// When that choice changes the figure is dressed again.
class HomeStage : public Behaviour {
  TPS_TYPE(HomeStage)
 public:
  Ref<Camera> camera;
  /// The figure's head objects, one per store character, and its body.
  std::vector<GameObjectRef> faces;
  GameObjectRef body;
  /// Left empty in the scene, the body materials come from data/characters.json.
  std::vector<std::string> bodyMaterials;
  /// Plays the figure's change pose when it is dressed as another character.
  Ref<Animator> animator;
  /// The character the figure shows; -1 before home first showed.
  int shownCharacter = -1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Show(int characterID);
};

}  // namespace tps
