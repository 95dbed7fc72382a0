#include "MenuScenes.h"

#include "AudioObjects.h"
#include "SceneBuilder.h"
#include "core/GameplayStatistic.h"
#include "core/MMStatsHolder.h"
#include "platform/audio/AudioListener.h"

namespace tps::build {

void BuildConsent(World& world) {
  Object(world, "GameplayStatistic")->AddComponent<GameplayStatistic>();
  Object(world, "Main Camera")->AddComponent<AudioListener>();
}

void BuildMainMenu(World& world) {
  // The sound manager comes first: the holder looks it up when it is created.
  BuildSoundManager(world);
  auto* holder = Object(world, "MMStatsHolder")->AddComponent<MMStatsHolder>();
  for (int environment = 1; environment <= 7; ++environment)
    holder->envSceneName.push_back("Env" + std::to_string(environment));
  Object(world, "Main Camera")->AddComponent<AudioListener>();
}

}  // namespace tps::build
