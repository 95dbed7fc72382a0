#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "kit/ShotHit.h"

namespace tps {

/// The game's rules for shots that strike a collider, by the struck object's tag ("Player", "Enemy",
/// "CompanionAI", "Headshot"...). They run before the damage is applied, so a rule that copies the
/// shooter's identity into the health is seen by the death rules of that same hit.
class ShotHitRules {
 public:
  using Rule = std::function<void(const ShotHit&)>;

  /// The rule for `tag` (one a tag: adding again replaces it).
  static void Add(std::string tag, Rule rule);
  /// A further named rule for `tag`, run after the ones added before it (same name: replaced).
  static void Add(std::string tag, std::string name, Rule rule);
  /// Removes every rule of `tag`.
  static void Remove(std::string_view tag);
  static void Clear();
  /// Runs the rules of the hit's tag in order; an untagged or unknown tag runs nothing.
  static void Run(const ShotHit& hit);
  static bool Has(std::string_view tag);
};

}  // namespace tps
