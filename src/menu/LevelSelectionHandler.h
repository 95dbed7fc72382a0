#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Button;
class Image;
class Label;
class MMStatsHolder;

/// The solo screen: environment buttons (usable once unlocked), the level buttons of the chosen
/// environment up to its unlocked count, the newest unlocked level preselected, and the start of the
/// solo mission.
class LevelSelectionHandler : public Behaviour {
  TPS_TYPE(LevelSelectionHandler)
 public:
  Ref<MMStatsHolder> msh;
  std::vector<Ref<Button>> btnEnv;
  std::vector<GameObjectRef> envLocks;
  std::vector<GameObjectRef> envHighter;
  std::vector<Ref<Image>> EnvCheck;
  /// [0] empty box, [1] ticked box.
  std::vector<SpriteRef> checksSprites;
  std::vector<std::string> envName;
  std::vector<Ref<Label>> levelDesText;
  std::vector<Ref<Button>> btnLevels;
  /// [0] locked, [1] unlocked.
  std::vector<SpriteRef> btnLevelSprites;
  std::vector<GameObjectRef> levelCount;
  /// One lock mark per level (a lock and the level's number), shown while the level is locked.
  std::vector<GameObjectRef> levelLocks;
  std::vector<GameObjectRef> isSelectedLevels;
  GameObjectRef levelHolderContent;
  /// Per environment: the unlocked-flag key and the unlocked-level-count key.
  std::vector<std::string> soloEnvStatusTag;
  std::vector<std::string> soloModeEnvTags;

  void OnEnable() override;
  void OnDisable() override;

  void OnEnvClickByID(int env_ID);
  void BtnOnLevelClick(int levelID);
  void OnLevelClickHightLevelIcon(int levelID);
  void HighlightedCurrentLevelIcon(int levelID);
  void UnlockLevel(std::string envTag);
  void LockAllLevel();
  void SetEnvStatus();
  void SetUISHinny(int btnID);
  void TriggerGameplyaScene();
  void loadScene();

 private:
  /// Later environments follow the first one's progress (a count of 2 to 42 in "Env_1").
  static void CopyProgress();
};

}  // namespace tps
