#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "kit/AICoverTactics.h"

namespace tps {

/// How well a bot fights. The arena and the game choose a level; the table gives its numbers.
enum class AIDifficultyLevel { Easy = 0, Normal = 1, Hard = 2 };

struct AIDifficulty {
  std::string name;
  /// Scaled seconds from first seeing a target to the first shot at it.
  float reactionTime = 0.5f;
  /// Half-angle (degrees) of the cone its aim wanders in, on top of the weapon's spread.
  float aimError = 3.f;
  /// Degrees a second it turns toward a target.
  float turnSpeed = 360.f;
  /// Seconds of held trigger, then of pause, while it fights.
  float burstTime = 0.6f;
  float burstPause = 0.5f;
  /// It walks sideways while it shoots.
  bool strafe = true;
  /// How much and how well it fights from cover.
  AICoverStyle cover;

  static constexpr int kLevels = 3;
  static constexpr AIDifficultyLevel kDefault = AIDifficultyLevel::Normal;

  /// The numbers of a level; an out-of-range value gives the default level's.
  static const AIDifficulty& Of(AIDifficultyLevel level);
  static const AIDifficulty& Of(int level);
  /// "easy", "normal", "hard" (any case), or nothing.
  static std::optional<AIDifficultyLevel> Parse(std::string_view name);
};

}  // namespace tps
