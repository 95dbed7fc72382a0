/*
 * Ties a companion's life to the match: Awake installs the team match rules, and OnDestroy asks
 * the controller for a replacement under the same `companionID`. The two setters fill the overhead
 * name and flag.
 */
#include "team/PlayerCompanionHandlerScript.h"

#include "platform/core/Scene.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "team/DTMManagerScript.h"
#include "team/TeamMatchRules.h"

namespace tps {

TPS_REFLECT(PlayerCompanionHandlerScript, Behaviour) {
  using P = PlayerCompanionHandlerScript;
  type.Field("companionID", &P::companionID)
      .Field("companionFlag", &P::companionFlag)
      .Field("companionName", &P::companionName);
  type.Operation("ToSetCompanionName", &P::ToSetCompanionName)
      .Operation("ToSetCompanionFlag", &P::ToSetCompanionFlag);
}

void PlayerCompanionHandlerScript::Awake() {
  TeamMatchRules::Install();
}

void PlayerCompanionHandlerScript::OnDestroy() {
  // Unloading the scene destroys companions too; without this check each of them would ask for a
  // new fighter in a scene that is going away.
  const Scene* scene = gameObject().scene();
  if (scene && scene->isUnloading()) return;
  if (DTMManagerScript* match = DTMManagerScript::Instance.Get()) match->SpawnTeamACompanion(companionID);
}

void PlayerCompanionHandlerScript::ToSetCompanionName(std::string name) {
  if (Label* label = companionName.Get()) label->text = std::move(name);
}

void PlayerCompanionHandlerScript::ToSetCompanionFlag(SpriteRef flagSprite) {
  if (Image* flag = companionFlag.Get()) flag->sprite = std::move(flagSprite);
}

}  // namespace tps
