#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationJson.h"
#include "platform/animation/AnimatorController.h"

namespace tps {

/// Reads a controller file (`animation/controllers/NAME.json`):
///   {"parameters": [{"name": "isRun", "type": "bool"}, {"name": "isDie", "type": "trigger"}],
///    "defaultState": "Idle",
///    "states": [{"name": "Idle", "clip": "HumanIdle",
///                "transitions": [{"to": "Run", "conditions": [{"parameter": "isRun", "is": true}],
///                                 "duration": 0.15}]},
///               {"name": "Run", "clip": "HumanRun", "speed": 1.2}],
///    "anyState": [{"to": "Die", "conditions": [{"parameter": "isDie"}]}]}
/// Problems are added to `errors` as "/pointer: what (fix)".
class ControllerFileReader {
 public:
  static AnimatorController Read(const AnimationJson::Json& j, std::string name,
                                 std::vector<std::string>& errors);

 private:
  static AnimatorTransition ReadTransition(AnimationJson& in, const AnimationJson::Json& j,
                                           const std::string& at);
  static AnimatorCondition ReadCondition(AnimationJson& in, const AnimationJson::Json& j,
                                         const std::string& at);
};

}  // namespace tps
