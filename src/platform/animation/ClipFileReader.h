#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationJson.h"

namespace tps {

/// Reads a clip file (`animation/clips/NAME.json`):
///   {"length": 0.8, "loop": true, "pose": "run", "params": {"stride": 40}, "bone": "Root",
///    "events": [{"time": 0.2, "operation": "Footstep", "argument": 1}]}
/// Only "length" is required. Problems are added to `errors` as "/pointer: what (fix)".
class ClipFileReader {
 public:
  static AnimationClip Read(const AnimationJson::Json& j, std::string name, std::vector<std::string>& errors);
};

}  // namespace tps
