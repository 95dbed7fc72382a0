/*
 * Converts time values to and from text settings, treating text that is not wholly a 64-bit
 * decimal number as if the key were missing.
 */
#include "platform/services/StoredSeconds.h"

#include <charconv>
#include <set>
#include <string>

#include "platform/device/Log.h"
#include "platform/store/Prefs.h"

namespace tps {

std::optional<int64_t> ReadStoredSeconds(std::string_view key) {
  SettingsStore& store = Prefs();
  if (!store.HasKey(key)) return std::nullopt;
  // The fallback "?" is no number, so it ends in the warning below.
  std::string text = store.GetString(key, "?");
  int64_t seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must parse: "12x" stops early, and a value beyond 64 bits sets the error.
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return seconds;
  static std::set<std::string, std::less<>> warned;
  if (warned.insert(std::string(key)).second)
    Log::Warning("settings: \"" + std::string(key) + "\" in " + store.File().string() +
                 " does not hold a time in seconds as text; it is ignored until it is written again "
                 "(delete the key to silence this)");
  return std::nullopt;
}

void WriteStoredSeconds(std::string_view key, int64_t seconds) {
  Prefs().SetString(key, std::to_string(seconds));
}

}  // namespace tps
