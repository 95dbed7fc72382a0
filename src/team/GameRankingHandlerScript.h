#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class ScrollView;

/// A rank list placeholder: `count` empty rows named "Rank_0".. under the list's content, scrolled to
/// the top.
class GameRankingHandlerScript : public Behaviour {
  TPS_TYPE(GameRankingHandlerScript)
 public:
  Ref<ScrollView> scrollView;
  GameObjectRef scrollContent;
  GameObjectRef scrollItemPrefab;
  int count = 100;

  void Start() override;
};

}  // namespace tps
