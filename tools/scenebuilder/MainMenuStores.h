#pragma once
// The loadout screen's stores: the tabs, the menu character on its stand with the camera rig, the
// weapon, character, companion and armoury stores and the model viewer.
#include "MainMenuScreens.h"

namespace tps::build {

/// Fills the loadout screen (hub screen 4) and builds the stand it shows. Made after the attract scene,
/// whose walker camera gives way to the stand's camera while the loadout is open.
void BuildLoadoutStores(MenuContext& menu);

}  // namespace tps::build
