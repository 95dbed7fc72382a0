/*
 * Switches on the selected solo level and watches the kill count until a kill-based level is won.
 * `Awake` sets the level index and enemy total, which `Update` then compares with the count kept
 * by `GameManagerScript`. A level can also be flagged as kill-based during play, and the next
 * `Update` takes that into account.
 */
#include "mission/LevelPlacemenetManager.h"

#include "core/MMStatsHolder.h"
#include "core/links/ScreenRequests.h"
#include "mission/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

Ref<LevelPlacemenetManager> LevelPlacemenetManager::Instance;

TPS_REFLECT(LevelPlacemenetManager, Behaviour) {
  using L = LevelPlacemenetManager;
  type.Field("levels", &L::levels)
      .Field("EnemiesInLevel", &L::EnemiesInLevel)
      .Field("isKillBAse", &L::isKillBAse)
      .Field("SelectedLevelID", &L::SelectedLevelID)
      .Field("enemyInSelectedLevel", &L::enemyInSelectedLevel)
      .Field("isCompleted", &L::isCompleted);
  type.Operation("SetKIllBAseInLevel", &L::SetKIllBAseInLevel);
}

namespace {
constexpr float kCompleteScreenDelay = 7.f;
}

void LevelPlacemenetManager::Awake() {
  if (!Instance) Instance = this;
  MMStatsHolder* holder =
      MMStatsHolder::Instance ? MMStatsHolder::Instance.Get() : FindObjectOfType<MMStatsHolder>();
  SelectedLevelID = holder ? holder->selectedLevelID : 0;
  size_t level = static_cast<size_t>(SelectedLevelID);
  // Both lists must hold the index, since each is read below. A negative index would turn into a
  // huge `size_t`, so the signed value is tested as well.
  if (SelectedLevelID < 0 || level >= levels.size() || level >= EnemiesInLevel.size()) {
    Log::Error("mission: " + gameObject().Path() + " has no level index " + std::to_string(SelectedLevelID) +
               " (levels " + std::to_string(levels.size()) + ", EnemiesInLevel " +
               std::to_string(EnemiesInLevel.size()) + "); no level was started");
    return;
  }
  if (levels[level]) levels[level]->SetActive(true);
  enemyInSelectedLevel = EnemiesInLevel[level];
}

bool LevelPlacemenetManager::IsKillBase(int levelID) const {
  return levelID >= 0 && static_cast<size_t>(levelID) < isKillBAse.size() && isKillBAse[levelID] != 0;
}

void LevelPlacemenetManager::SetKIllBAseInLevel(int levelID) {
  if (levelID < 0) return;
  // Flagging level 5 when 3 flags are stored makes the list 6 long, with levels 3 and 4 left at 0.
  if (static_cast<size_t>(levelID) >= isKillBAse.size())
    isKillBAse.resize(static_cast<size_t>(levelID) + 1, 0);
  isKillBAse[levelID] = 1;
}

void LevelPlacemenetManager::Update() {
  if (isCompleted || !IsKillBase(SelectedLevelID) || !GameManagerScript::Instance) return;
  // At or past the total: a level that turns kill-based after its last kill is still won.
  if (GameManagerScript::Instance->totalKilledEnemies < enemyInSelectedLevel) return;
  ScreenRequests::Trigger(MissionScreen::MissionComplete, kCompleteScreenDelay);
  // Keeps later frames from requesting the screen again while the count is still at the total.
  isCompleted = true;
}

}  // namespace tps
