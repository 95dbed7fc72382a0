/*
 * Drives the solo screen from saved counts and flags. Choosing an environment stores it in the
 * shared MMStatsHolder, relocks every level button, unlocks as many as that environment's saved
 * count and preselects the newest one. Choosing a level stores its index in the same holder and
 * starts the mission at once. The launch reads the environment back from the holder, so the
 * selection must be stored before TriggerGameplyaScene runs.
 */
#include "menu/LevelSelectionHandler.h"

#include <algorithm>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "menu/MenuLists.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShine.h"
#include "platform/ui/Image.h"
#include "services/AdsWrapperScript.h"

namespace tps {

TPS_REFLECT(LevelSelectionHandler, Behaviour) {
  using L = LevelSelectionHandler;
  type.Field("msh", &L::msh)
      .Field("btnEnv", &L::btnEnv)
      .Field("envLocks", &L::envLocks)
      .Field("envHighter", &L::envHighter)
      .Field("EnvCheck", &L::EnvCheck)
      .Field("checksSprites", &L::checksSprites)
      .Field("envName", &L::envName)
      .Field("levelDesText", &L::levelDesText)
      .Field("btnLevels", &L::btnLevels)
      .Field("btnLevelSprites", &L::btnLevelSprites)
      .Field("levelCount", &L::levelCount)
      .Field("levelLocks", &L::levelLocks)
      .Field("isSelectedLevels", &L::isSelectedLevels)
      .Field("levelHolderContent", &L::levelHolderContent)
      .Field("soloEnvStatusTag", &L::soloEnvStatusTag)
      .Field("soloModeEnvTags", &L::soloModeEnvTags);
  type.Operation("OnEnvClickByID", &L::OnEnvClickByID)
      .Operation("BtnOnLevelClick", &L::BtnOnLevelClick)
      .Operation("OnLevelClickHightLevelIcon", &L::OnLevelClickHightLevelIcon)
      .Operation("HighlightedCurrentLevelIcon", &L::HighlightedCurrentLevelIcon)
      .Operation("UnlockLevel", &L::UnlockLevel)
      .Operation("LockAllLevel", &L::LockAllLevel)
      .Operation("SetEnvStatus", &L::SetEnvStatus)
      .Operation("SetUISHinny", &L::SetUISHinny)
      .Operation("TriggerGameplyaScene", &L::TriggerGameplyaScene)
      .Operation("loadScene", &L::loadScene);
}

namespace {

void ClickCue(int id) {
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) sound->BtnClickSFX(id);
}

// Changes the picture only when the button, the sprite and an Image on the button's object are all
// there; otherwise the button keeps the picture it has.
void SetButtonSprite(Button* button, const std::vector<SpriteRef>& sprites, int which) {
  const SpriteRef* sprite = AtPtr(sprites, which);
  if (!button || !sprite) return;
  if (auto* image = button->gameObject().GetComponent<Image>()) image->sprite = *sprite;
}

}  // namespace

void LevelSelectionHandler::OnEnable() {
  msh = MMStatsHolder::Instance;
  // This screen starts solo missions only. The menu also opens on it after a team match while the menu
  // tutorial waits, with the team mode still chosen: every level showed locked and its START launched
  // an unpaid team match with empty teams.
  if (msh) msh->selectedMode = 0;
  // The mode has to be 0 by now, because OnEnvClickByID leaves the level buttons alone in any
  // other mode. The call also plays the click cue, so opening the screen is heard like a press on
  // the first environment.
  OnEnvClickByID(0);
  SetEnvStatus();
  CopyProgress();
}

void LevelSelectionHandler::OnDisable() {
  // The next OnEnable makes the unlocked buttons usable again through OnEnvClickByID, working from
  // the saved count.
  for (const Ref<Button>& button : btnLevels)
    if (button) button->interactable = false;
}

void LevelSelectionHandler::OnEnvClickByID(int env_ID) {
  SetUISHinny(0);
  ClickCue(1);
  for (int i = 0; i < static_cast<int>(envHighter.size()); ++i)
    if (GameObject* highlight = At(envHighter, i)) highlight->SetActive(i == env_ID);
  // Each box is set, not just the chosen one, so the tick of the previous environment goes away
  // without remembering which it was.
  for (int i = 0; i < static_cast<int>(EnvCheck.size()); ++i) {
    const SpriteRef* check = AtPtr(checksSprites, i == env_ID ? 1 : 0);
    if (Image* image = At(EnvCheck, i); image && check) image->sprite = *check;
  }
  if (const std::string* name = AtPtr(envName, env_ID))
    for (const Ref<Label>& label : levelDesText) SetText(label, *name);
  if (msh) msh->selectedEnvID = env_ID;
  // Puts the level list back to its starting position, so a scroll made in one environment does
  // not carry over to the next.
  if (levelHolderContent) levelHolderContent->transform.localPosition = glm::vec3(0.f);
  if (!msh || msh->selectedMode != 0) return;
  const std::string* countKey = AtPtr(soloModeEnvTags, env_ID);
  if (!countKey) return;
  // Unlocking comes before highlighting, and both work from the same saved count. An environment
  // without a count key has returned above, with the level buttons left as they were.
  UnlockLevel(*countKey);
  HighlightedCurrentLevelIcon(Prefs().GetInt(*countKey));
}

void LevelSelectionHandler::UnlockLevel(std::string envTag) {
  // The loop below only unlocks, so everything is locked first. Going from an environment with 10
  // open levels to one with 3 would otherwise leave levels 4 to 10 usable.
  LockAllLevel();
  // 43 after the last level is won: every button, and no more.
  const int unlocked = std::min(Prefs().GetInt(envTag), static_cast<int>(btnLevels.size()));
  // The count is turned into indexes from 0: a count of 5 opens buttons 0 to 4, and a count of 0
  // or less opens none.
  for (int i = 0; i < unlocked; ++i) {
    if (GameObject* count = At(levelCount, i)) count->SetActive(true);
    if (GameObject* lock = At(levelLocks, i)) lock->SetActive(false);
    if (Button* button = At(btnLevels, i)) {
      button->interactable = true;
      SetButtonSprite(button, btnLevelSprites, 1);
    }
  }
}

void LevelSelectionHandler::LockAllLevel() {
  for (const Ref<Button>& button : btnLevels) {
    if (!button) continue;
    button->interactable = false;
    SetButtonSprite(button.Get(), btnLevelSprites, 0);
  }
  // A locked tile shows its lock, not the number of an environment shown before.
  for (size_t i = 0; i < levelLocks.size(); ++i) {
    if (levelLocks[i]) levelLocks[i]->SetActive(true);
    if (GameObject* count = At(levelCount, static_cast<int>(i))) count->SetActive(false);
  }
}

// Takes a count that starts at 1, unlike BtnOnLevelClick, which takes an index from 0.
void LevelSelectionHandler::HighlightedCurrentLevelIcon(int levelID) {
  for (const GameObjectRef& marker : isSelectedLevels)
    if (marker) marker->SetActive(false);
  // A count of 0 leaves nothing to preselect (level 0 stays chosen); one past the last level (after
  // the environment is won) preselects the last level.
  const int levels = static_cast<int>(btnLevels.size());
  // A count of 5 gives index 4, and 43 with 42 buttons gives 41. The inner max keeps the upper
  // bound at 0 when there are no buttons, since std::clamp needs its bounds in order.
  const int current = std::clamp(levelID - 1, 0, std::max(levels - 1, 0));
  if (levelID >= 1)
    if (GameObject* marker = At(isSelectedLevels, current)) marker->SetActive(true);
  if (msh) msh->selectedLevelID = current;
}

// One press both selects and launches; there is no separate confirmation. The index is stored
// first so that the launch starts with the new level in the holder.
void LevelSelectionHandler::BtnOnLevelClick(int levelID) {
  if (msh) msh->selectedLevelID = levelID;
  OnLevelClickHightLevelIcon(levelID);
  TriggerGameplyaScene();
}

void LevelSelectionHandler::OnLevelClickHightLevelIcon(int levelID) {
  ClickCue(2);
  for (const GameObjectRef& marker : isSelectedLevels)
    if (marker) marker->SetActive(false);
  if (GameObject* marker = At(isSelectedLevels, levelID)) marker->SetActive(true);
}

// Only opens environments. One whose flag is 0, or that has no flag key, keeps the button and lock
// state it already had.
void LevelSelectionHandler::SetEnvStatus() {
  for (int i = 0; i < static_cast<int>(btnEnv.size()); ++i) {
    const std::string* flagKey = AtPtr(soloEnvStatusTag, i);
    if (!flagKey || Prefs().GetInt(*flagKey) == 0) continue;
    if (Button* button = At(btnEnv, i)) button->interactable = true;
    if (GameObject* lock = At(envLocks, i)) lock->SetActive(false);
  }
}

void LevelSelectionHandler::SetUISHinny(int btnID) {
  for (int i = 0; i < static_cast<int>(btnEnv.size()); ++i) {
    Button* button = At(btnEnv, i);
    if (!button) continue;
    if (auto* shine = button->gameObject().GetComponent<ButtonShine>()) shine->SetEnabled(i == btnID);
  }
}

void LevelSelectionHandler::TriggerGameplyaScene() {
  if (!msh) return;
  if (const std::string* sceneName = AtPtr(msh->envSceneName, msh->selectedEnvID)) {
    // Loading starts now and the switch is asked for after a delay of 0.9, through the name
    // loadScene is registered under.
    LoadingScreenLoader::Load(*sceneName);
    Invoke("loadScene", 0.9);
  } else {
    Log::Warning("LevelSelectionHandler: no scene for environment " + std::to_string(msh->selectedEnvID));
  }
  if (AdsWrapperScript::Instance)
    AdsWrapperScript::Instance->StoreAnalytic("Start Solo Env : " + std::to_string(msh->selectedEnvID));
}

void LevelSelectionHandler::loadScene() {
  LoadingScreenLoader::SwitchWhenReady();
}

void LevelSelectionHandler::CopyProgress() {
  SettingsStore& prefs = Prefs();
  // A count of 7 in the first environment is written to all four; 1 or 43 copies nothing.
  // EnvLevels numbers environments from 1, while env_ID starts at 0.
  for (int k = 2; k <= 42; ++k) {
    if (prefs.GetInt(keys::EnvLevels(1)) != k) continue;
    for (int e = 1; e <= 4; ++e) prefs.SetInt(keys::EnvLevels(e), k);
  }
}

}  // namespace tps
