#pragma once
#include "platform/core/World.h"

namespace tps::build {

/// "Story", the scene after the consent screen: the story introduction over the night district (four
/// shots, typed captions with their voice lines, a skip button), shown until the first solo win, then
/// passed straight through to "MM".
void BuildStoryScene(World& world);

}  // namespace tps::build
