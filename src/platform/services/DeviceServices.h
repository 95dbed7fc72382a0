#pragma once
#include <filesystem>

namespace tps {

/// Starts and stops the device services together: the ad service becomes present, analytics writes to
/// `analytics.jsonl` in the data folder, and the "services" system advances the real-time ad timers once
/// a frame (after Update) on the current world.
class DeviceServices {
 public:
  /// Starts on the current world; an empty `dataFolder` keeps analytics in the log only.
  static void Start(const std::filesystem::path& dataFolder);
  /// Takes the system off its world and forgets the state of every service (the saved settings stay).
  static void Stop();
  static bool IsRunning();
};

}  // namespace tps
