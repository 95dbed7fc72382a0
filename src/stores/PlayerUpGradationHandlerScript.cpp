/*
 * Switches between the panels of the configuration screen and keeps highlight, panel and tab
 * buttons in step. Opening the screen turns the camera on and selects panel 0 by the same path as
 * a click.
 */
#include "stores/PlayerUpGradationHandlerScript.h"

#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace tps {

TPS_REFLECT(PlayerUpGradationHandlerScript, Behaviour) {
  using S = PlayerUpGradationHandlerScript;
  type.Field("panelIDs", &S::panelIDs);
  type.Field("highLighter", &S::highLighter);
  type.Field("buttons", &S::buttons);
  type.Field("playerAnim", &S::playerAnim);
  type.Field("mmCam", &S::mmCam);
  type.Operation("OnPanelClickByID", &S::OnPanelClickByID);
  type.Operation("EnablingButtons", &S::EnablingButtons);
}

void PlayerUpGradationHandlerScript::OnEnable() {
  if (mmCam) mmCam->SetEnabled(true);
  OnPanelClickByID(0);
  if (playerAnim) playerAnim->SetTrigger("isChange");
}

void PlayerUpGradationHandlerScript::OnDisable() {
  if (mmCam) mmCam->SetEnabled(false);
}

void PlayerUpGradationHandlerScript::OnPanelClickByID(int panelID) {
  if (panelID < 0 || panelID >= static_cast<int>(panelIDs.size())) return;
  for (const GameObjectRef& h : highLighter)
    if (h) h->SetActive(false);
  if (panelID < static_cast<int>(highLighter.size()) && highLighter[panelID])
    highLighter[panelID]->SetActive(true);
  // A panel that is already open is not switched off and on again. Otherwise the others close
  // before the chosen one opens.
  if (panelIDs[panelID] && !panelIDs[panelID]->activeSelf()) {
    for (const GameObjectRef& p : panelIDs)
      if (p) p->SetActive(false);
    panelIDs[panelID]->SetActive(true);
  }
  SetButtons(false);
  // EnablingButtons is called by name, so this string must match the operation registered above,
  // or the tabs would stay blocked.
  Invoke("EnablingButtons", 0.5);
}

void PlayerUpGradationHandlerScript::EnablingButtons() {
  SetButtons(true);
}

void PlayerUpGradationHandlerScript::SetButtons(bool interactable) {
  for (const Ref<Button>& b : buttons)
    if (b) b->interactable = interactable;
}

}  // namespace tps
