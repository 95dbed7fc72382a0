#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "kit/AICoverTactics.h"

namespace tps {

/// How well the AI player plays. StandStill asks for nothing at all (a player who put the phone down).
/// Good is the normal player the autoplay and the benches use; Hard plays as well as the AI can.
enum class AIPlayerSkillLevel { StandStill = 0, Novice = 1, Good = 2, Hard = 3 };

struct AIPlayerSkill {
  std::string name;
  bool moves = true;
  bool shoots = true;
  /// Scaled seconds from seeing a foe to the first shot.
  float reactionTime = 0.3f;
  /// Half-angle (degrees) of the cone its aim drifts in.
  float aimError = 2.f;
  /// Degrees a second it turns the view.
  float turnSpeed = 540.f;
  /// It walks from side to side while it shoots, and runs between fights.
  bool strafe = true;
  /// It fires only when the view is this close (degrees) to the foe.
  float fireCone = 4.f;
  /// How it fights from cover.
  AICoverStyle cover;
  /// It aims at the head rather than the chest.
  bool aimsAtHead = false;

  static constexpr int kLevels = 4;
  static const AIPlayerSkill& Of(AIPlayerSkillLevel level);
  /// An out-of-range value gives Good.
  static const AIPlayerSkill& Of(int level);
  /// "standstill", "novice", "good", "hard" (any case), or nothing.
  static std::optional<AIPlayerSkillLevel> Parse(std::string_view name);
};

}  // namespace tps
