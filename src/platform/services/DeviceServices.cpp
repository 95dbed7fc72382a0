/*
 * Brings the services up and down as one set. Start first stops whatever ran before, then starts
 * ads, analytics and notifications and hooks their updates to the current world; Stop undoes this
 * and resets the services. The world in use is remembered by pointer, which also serves as the
 * running flag.
 */
#include "platform/services/DeviceServices.h"

#include <cassert>

#include "platform/app/BackgroundWork.h"
#include "platform/core/World.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/services/NotificationService.h"
#include "platform/services/RatePrompt.h"

namespace tps {
namespace {

constexpr const char* kSystemName = "services";

World*& RunningOn() {
  static World* world = nullptr;
  return world;
}

}  // namespace

void DeviceServices::Start(const std::filesystem::path& dataFolder) {
  Stop();
  World* world = World::CurrentOrNull();
  assert(world && "DeviceServices::Start runs its system on the current world; make the world first");
  AdService::Start();
  Analytics::UseFile(dataFolder.empty() ? std::filesystem::path() : dataFolder / "analytics.jsonl");
  // Unit tests start on no folder: the schedule stays in memory and nothing reaches the desktop.
  NotificationService::Start(dataFolder, !dataFolder.empty());
  world->AddSystem(World::Phase::AfterUpdate, kSystemName, [] {
    AdService::Update();
    NotificationService::Update();
  });
  // Only reminders are checked from background work; the ad update stays with the world's system.
  BackgroundWork::Add(kSystemName, [] { NotificationService::Update(); });
  RunningOn() = world;
}

void DeviceServices::Stop() {
  // The remembered pointer is dereferenced only if it is still the current world, so one that has
  // since been replaced is not touched.
  if (World* world = RunningOn(); world && World::CurrentOrNull() == world) world->RemoveSystem(kSystemName);
  RunningOn() = nullptr;
  BackgroundWork::Remove(kSystemName);
  AdService::Stop();
  Analytics::Reset();
  NotificationService::Reset();
  RatePrompt::Reset();
  DailyRewardCalendar::Reset();
  LoadingScreenLoader::Reset();
}

bool DeviceServices::IsRunning() {
  return RunningOn() != nullptr;
}

}  // namespace tps
