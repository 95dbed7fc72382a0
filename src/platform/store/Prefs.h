#pragma once
#include "platform/store/SettingsStore.h"

namespace tps {

/// The saved settings the game reads and writes: the one store the app opened.
SettingsStore& Prefs();
/// Makes `store` the one Prefs() returns (the app at start, tests with their own store).
void SetPrefs(SettingsStore* store);

}  // namespace tps
