/*
 * Builds its rows once, in Start; without a row prefab or a content object no row is made, but the
 * view is still scrolled.
 */
#include "team/GameRankingHandlerScript.h"

#include <string>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/ScrollView.h"

namespace tps {

TPS_REFLECT(GameRankingHandlerScript, Behaviour) {
  using G = GameRankingHandlerScript;
  type.Field("scrollView", &G::scrollView)
      .Field("scrollContent", &G::scrollContent)
      .Field("scrollItemPrefab", &G::scrollItemPrefab)
      .Field("count", &G::count);
}

void GameRankingHandlerScript::Start() {
  // With `count` 3 the names are Rank_0, Rank_1 and Rank_2; zero or less makes no rows.
  if (scrollItemPrefab && scrollContent)
    for (int n = 0; n < count; ++n)
      if (GameObject* row = Instantiate(*scrollItemPrefab, scrollContent.Get()))
        row->name = "Rank_" + std::to_string(n);
  if (ScrollView* view = scrollView.Get()) view->SetVerticalNormalizedPosition(1.f);
}

}  // namespace tps
