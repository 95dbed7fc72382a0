#pragma once
#include "platform/core/World.h"

namespace tps::build {

/// Build index 0: the first scene, where the saved settings are seeded before anything reads them.
void BuildConsent(World& world);
/// The main menu "MM": the selection holder and the sound manager are made here on the first visit.
void BuildMainMenu(World& world);

}  // namespace tps::build
