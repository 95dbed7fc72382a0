#pragma once
#include <string>

#include "Signal.h"

namespace tps::soundgen {

/// Writes 16-bit mono PCM WAV; false with the reason in `error`.
bool WriteWav(const std::string& path, const Sound& sound, std::string& error);
/// Reads any WAV as mono (channels averaged); false with the reason in `error`.
bool ReadWav(const std::string& path, Sound& sound, std::string& error);

}  // namespace tps::soundgen
