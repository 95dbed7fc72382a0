#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace tps {

class GameObject;
class GrenadeThrower;

/// When a fighter that carries grenades lobs one at a foe hiding behind cover, and the arc it throws
/// along. The foe must have been out of sight for a while, still near where it was last seen (it
/// ducked behind something there rather than walking off), within throwing range and behind still
/// geometry; never at point-blank (the blast would reach the thrower), never while the last
/// throw is cooling down, and never where a friend stands within the blast. Of the two arcs that land
/// on the foe at the throw's speed the flat one is taken when nothing is in its way, else the steep
/// one that goes over the cover (aimed up to 2 m beyond the foe when the cover stands close in front
/// of it); when none clears, nothing is thrown.
/// An object of it is one fighter's throwing: Update, every frame, throws when the rules allow.
class AIGrenades {
 public:
  /// What the fighter knows of its foe.
  struct Sighting {
    /// Where the foe is (feet).
    glm::vec3 at{0.f};
    bool sees = false;
    double sinceSeen = 1e9;
    glm::vec3 lastSeenAt{0.f};
  };
  struct Rules {
    /// Seconds the foe must have been out of sight (0: this fighter never throws), and the most since
    /// it was last seen (an old sighting is not worth a grenade).
    float hiddenFor = 3.f;
    float memory = 8.f;
    /// Metres from the thrower to where the foe was last seen.
    float nearest = 7.f;
    float farthest = 16.f;
    /// A foe farther than this from where it was last seen has moved on, not hidden.
    float hideNear = 4.f;
    /// Seconds between throws.
    float cooldown = 8.f;
    /// No friend within the blast's radius plus this of the landing point.
    float friendMargin = 1.5f;
  };

  struct Situation {
    int grenades = 0;
    /// Where the grenade leaves the hand, and the thrower's feet.
    glm::vec3 hand{0.f};
    glm::vec3 feet{0.f};
    /// Where the foe is (feet); it is seen now; how long since it was, and where it was then.
    glm::vec3 foe{0.f};
    bool sees = false;
    double sinceSeen = 1e9;
    glm::vec3 lastSeenAt{0.f};
    /// Game seconds since this fighter's last throw.
    float sinceThrow = 1e9f;
    float speed = 12.f;
    float blastRadius = 5.f;
    /// Where the thrower's own side stands (feet).
    std::vector<glm::vec3> friends;
    /// The thrower (its colliders never block its own arc); may be null.
    const GameObject* self = nullptr;
  };

  enum class Verdict {
    Throw,
    NoGrenades,
    NeverThrows,
    InSight,
    NotHiddenLongEnough,
    SightingTooOld,
    MovedOn,
    TooClose,
    TooFar,
    CoolingDown,
    FriendInBlast,
    NotInCover,
    NoClearArc,
  };

  /// Everything but the geometry: whether a throw is worth looking for now.
  static Verdict Decide(const Situation& now, const Rules& rules);
  /// Decide, then (physics) whether the foe is behind still geometry and which arc clears it;
  /// `velocity` is the launch to throw with when the verdict is Throw.
  static Verdict Plan(const Situation& now, const Rules& rules, glm::vec3& velocity);

  /// The launch at `speed` from `from` that lands on `to` under `gravity` (m/s², positive), the steep
  /// or the flat one; false when `to` is out of reach.
  static bool Launch(const glm::vec3& from, const glm::vec3& to, float speed, float gravity, bool steep,
                     glm::vec3& velocity);
  /// True when the arc from `from` with `velocity` meets nothing (rays along it) before it comes
  /// within `landing` metres of `to`.
  static bool ArcClears(const glm::vec3& from, const glm::vec3& velocity, const glm::vec3& to, float landing,
                        const GameObject* self);

  /// One frame of `self`'s throwing with `thrower`: a grenade lobbed (true) when the foe has hidden for
  /// `hiddenFor` seconds (0: never) and the rules allow. `friendTags` name its side (empty: its own tag).
  bool Update(float deltaTime, GameObject& self, GrenadeThrower& thrower, const Sighting& foe,
              float eyeHeight, float hiddenFor, const std::vector<std::string>& friendTags);
  /// A new life: the cooldown starts over.
  void Reset() { sinceThrow_ = 1e9f; }
  int thrown() const { return thrown_; }

 private:
  float sinceThrow_ = 1e9f;
  float lookClock_ = 0.f;
  int thrown_ = 0;
};

}  // namespace tps
