#pragma once
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "kit/WeaponData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshShape.h"

namespace tps {

class GameObject;
class ShooterWeapon;
class WeaponEquip;

/// Shows the weapon in a part-built character's hands: the held-weapon part (BuildHumanoid's
/// Body/ArmR/ForearmR/WeaponSocket/Weapon) takes the shape of the equipped weapon's class, with its grip
/// in the hand (Shape::gripAt), and is hidden with none in hand; its Barrel,
/// Grip, Magazine and Sight children (BuildHumanoid's) follow the class.
class HeldWeaponLook : public Behaviour {
  TPS_TYPE(HeldWeaponLook)
 public:
  /// None: the WeaponEquip on or under this object.
  Ref<WeaponEquip> equip;
  /// The part drawn, by path from this object.
  std::string part = "Body/ArmR/ForearmR/WeaponSocket/Weapon";

  struct Shape {
    MeshShape mesh = MeshShape::Box;
    /// Metres on a 1.8 m character: width, height, length along the barrel.
    glm::vec3 size{0.07f, 0.12f, 0.55f};
    /// Where the hand holds it, as a share of the length from the back: a pistol's grip is under its
    /// back end, a long gun's stock runs back from the hand to the shoulder.
    float gripAt = 0.25f;
    /// From the hand to the receiver's middle, along the barrel (metres on a 1.8 m character).
    float HandToCentre() const { return (0.5f - gripAt) * size.z; }
  };
  /// The model of a class of weapon.
  static Shape ShapeOf(WeaponClass weaponClass);
  /// A detail part of the receiver: where it sits and its size, for a 1.8 m character.
  struct Detail {
    const char* name;
    bool used;
    glm::vec3 at;
    glm::vec3 size;
    MeshShape mesh = MeshShape::Box;
    /// Degrees about the receiver's x axis (the barrel cylinder lies along it, the grip leans back).
    float pitch = 0.f;
  };
  static constexpr int kDetails = 4;
  /// The receiver's Barrel, Grip, Magazine and Sight for a class (`used` false: the class has none).
  static std::array<Detail, kDetails> DetailsOf(WeaponClass weaponClass);
  /// A weapon's class: its catalogue entry's, else guessed from how it fires.
  static WeaponClass ClassOf(const ShooterWeapon& weapon);

  /// Shapes the part for `weapon` (null: hides it).
  void Show(const ShooterWeapon* weapon);
  /// The class shown, when a weapon is.
  bool isShown() const { return shown_; }
  WeaponClass shownClass() const { return shownClass_; }

  void Start() override;

 private:
  WeaponEquip* Equip() const;
  /// The receiver's detail parts (Barrel, Grip, Magazine, Sight, when the part has them) for the class.
  void ShapeDetails(GameObject& held, float scale) const;
  bool shown_ = false;
  WeaponClass shownClass_ = WeaponClass::Pistol;
};

}  // namespace tps
