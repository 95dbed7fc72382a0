#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tps {

/// How well the AI player plays. StandStill asks for nothing at all (a player who put the phone down).
enum class AIPlayerSkillLevel { StandStill = 0, Novice = 1, Good = 2 };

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

  static constexpr int kLevels = 3;
  static const AIPlayerSkill& Of(AIPlayerSkillLevel level);
  /// An out-of-range value gives Good.
  static const AIPlayerSkill& Of(int level);
  /// "standstill", "novice", "good" (any case), or nothing.
  static std::optional<AIPlayerSkillLevel> Parse(std::string_view name);
};

}  // namespace tps
