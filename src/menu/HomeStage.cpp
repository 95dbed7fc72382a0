#include "menu/HomeStage.h"

#include "core/MissionCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "stores/CharacterCatalog.h"
#include "stores/CharacterDress.h"
#include "stores/StoreLists.h"

namespace tps {

TPS_REFLECT(HomeStage, Behaviour) {
  using S = HomeStage;
  type.Field("camera", &S::camera)
      .Field("faces", &S::faces)
      .Field("body", &S::body)
      .Field("bodyMaterials", &S::bodyMaterials)
      .Field("animator", &S::animator)
      .Field("shownCharacter", &S::shownCharacter);
}

void HomeStage::Awake() {
  if (!bodyMaterials.empty()) return;
  for (const CharacterData& c : CharacterCatalog::Shared().characters())
    bodyMaterials.push_back(c.bodyMaterial);
}

void HomeStage::OnEnable() {
  if (camera) camera->SetEnabled(true);
  Show(MissionCharacter::PlayerID());
}

void HomeStage::OnDisable() {
  if (camera) camera->SetEnabled(false);
}

void HomeStage::Update() {
  // The choice changes in the character store, or by a script; checking a saved int a frame is cheap.
  const int wanted = MissionCharacter::PlayerID();
  if (wanted != shownCharacter) Show(wanted);
}

void HomeStage::Show(int characterID) {
  // A saved choice out of the catalogue (an older save, a hand-edited file) shows the first character
  // rather than a figure without a head.
  if (!stores::Item(bodyMaterials, characterID)) characterID = 0;
  if (characterID == shownCharacter) return;
  CharacterDress::Apply(faces, body.Get(), stores::Item(bodyMaterials, characterID), characterID);
  if (shownCharacter >= 0 && animator) animator->SetTrigger("isChange");
  shownCharacter = characterID;
}

}  // namespace tps
