#pragma once
#include <string>

namespace tps::soundgen {

/// The program that speaks the voice lines.
constexpr const char* kSpeechProgram = "espeak-ng";
/// The full path of espeak-ng found on PATH, or empty.
std::string FindSpeechProgram();

}  // namespace tps::soundgen
