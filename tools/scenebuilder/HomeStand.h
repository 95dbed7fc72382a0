#pragma once
#include "MainMenuScreens.h"

namespace tps::build {

/// The home screen's stage: the player's character on a stand at the edge of the attract yard, lit,
/// with a camera that frames it right of the home buttons and the yard's fight behind it. The home
/// screen's HomeStage switches the camera on while home shows and dresses the figure.
void BuildHomeStand(MenuContext& menu);

}  // namespace tps::build
