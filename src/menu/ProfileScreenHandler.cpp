/*
 * Loads the player's name and icon into the profile screen when it is enabled and writes the name
 * back when it is disabled. The name travels from PlayerNameTag to the input field and back to the
 * tag, then to the saved settings. Icon clicks are saved straight away, while MMHandler is told to
 * refresh its icon on confirmation or on closing.
 */
#include "menu/ProfileScreenHandler.h"

#include "core/SaveKeys.h"
#include "menu/MMHandler.h"
#include "menu/MenuLists.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

namespace tps {

TPS_REFLECT(ProfileScreenHandler, Behaviour) {
  using P = ProfileScreenHandler;
  type.Field("playerNameIF", &P::playerNameIF)
      .Field("PlayerNameTag", &P::PlayerNameTag)
      .Field("IFLengthCounter", &P::IFLengthCounter)
      .Field("profileScreen", &P::profileScreen)
      .Field("isSelectedPlayerIcon", &P::isSelectedPlayerIcon);
  type.Operation("OnBtnPlayerIconClick", &P::OnBtnPlayerIconClick)
      .Operation("OnBtnMainPlayerIconClick", &P::OnBtnMainPlayerIconClick)
      .Operation("OnBtnPlayerIconSureClick", &P::OnBtnPlayerIconSureClick)
      .Operation("UpdateTextLength", &P::UpdateTextLength)
      .Operation("SetTagID", &P::SetTagID);
}

void ProfileScreenHandler::OnEnable() {
  // Choosing the saved icon again lights its marker by the same path as a click and writes the
  // same id back.
  OnBtnPlayerIconClick(Prefs().GetInt(keys::kPlayerIconID));
  if (playerNameIF && PlayerNameTag) {
    // The field raises no change event here, so the length counter is refreshed by hand.
    playerNameIF->SetTextWithoutNotify(PlayerNameTag->text);
    UpdateTextLength();
  }
}

void ProfileScreenHandler::OnDisable() {
  if (!playerNameIF) return;
  const std::string name = playerNameIF->text();
  // The tag must take the new name, because OnEnable refills the field from the tag and not from
  // the saved settings.
  SetText(PlayerNameTag, name);
  // Undoes OnBtnMainPlayerIconClick, which hides this object.
  if (profileScreen) profileScreen->SetActive(true);
  Prefs().SetString(keys::kPlayerName, name);
  if (MMHandler::instance) MMHandler::instance->SetPlayerMIcon();
}

void ProfileScreenHandler::OnBtnPlayerIconClick(int iconID) {
  for (const GameObjectRef& marker : isSelectedPlayerIcon)
    if (marker) marker->SetActive(false);
  Prefs().SetInt(keys::kPlayerIconID, iconID);
  // An id outside the list, such as -1, finds no marker and leaves every icon unmarked.
  if (GameObject* marker = At(isSelectedPlayerIcon, iconID)) marker->SetActive(true);
}

void ProfileScreenHandler::OnBtnMainPlayerIconClick() {
  if (profileScreen) profileScreen->SetActive(false);
}

void ProfileScreenHandler::OnBtnPlayerIconSureClick() {
  if (MMHandler::instance) MMHandler::instance->SetPlayerMIcon();
}

void ProfileScreenHandler::UpdateTextLength() {
  if (!playerNameIF || playerNameIF->text().empty()) return;
  // Counts with Utf8::Count instead of the string's size, so a letter stored in several bytes
  // counts once.
  SetText(IFLengthCounter, std::to_string(Utf8::Count(playerNameIF->text())) + "/20");
}

}  // namespace tps
