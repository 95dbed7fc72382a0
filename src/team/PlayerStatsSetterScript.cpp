/*
 * Copies one ranked entry into the widgets of its row. Medals and highlights are left alone here;
 * RankSystemHandler::MakeRow switches those on the same row.
 */
#include "team/PlayerStatsSetterScript.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(PlayerStatsSetterScript, Behaviour) {
  using S = PlayerStatsSetterScript;
  type.Field("playerIDText", &S::playerIDText)
      .Field("playerNameText", &S::playerNameText)
      .Field("playerFlagImage", &S::playerFlagImage)
      .Field("playerKillText", &S::playerKillText)
      .Field("icons", &S::icons)
      .Field("flairs", &S::flairs)
      .Operation("SetPlayerData", &S::SetPlayerData);
}

void PlayerStatsSetterScript::SetPlayerData(int playerID, std::string playerName, SpriteRef playerFlagSprite,
                                            int playerKills) {
  // Each widget is looked up on its own, so a row that lacks one still shows the others. The first
  // number is the place on the board, not the entry's stored id.
  if (Label* place = playerIDText.Get()) place->text = std::to_string(playerID);
  if (Label* name = playerNameText.Get()) name->text = std::move(playerName);
  if (Image* flag = playerFlagImage.Get()) flag->sprite = std::move(playerFlagSprite);
  if (Label* count = playerKillText.Get()) count->text = std::to_string(playerKills);
}

}  // namespace tps
