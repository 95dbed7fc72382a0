#include "platform/store/Prefs.h"

#include <cassert>

namespace tps {
namespace {
SettingsStore* current = nullptr;
}

SettingsStore& Prefs() {
  if (!current) {
    // Code that runs outside an app (a tool, a unit test) still gets a working store, in memory.
    static SettingsStore fallback;
    fallback.OpenInMemory();
    current = &fallback;
  }
  return *current;
}

void SetPrefs(SettingsStore* store) {
  current = store;
}

}  // namespace tps
