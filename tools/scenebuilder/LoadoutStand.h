#pragma once
// The loadout's stand, far from the attract arena: the menu character, the pet companion and the
// camera rig the stores move between their views.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "CharacterParts.h"
#include "platform/core/World.h"
#include "platform/render/MeshShape.h"

namespace tps {
class Animator;
class Camera;
class MeshRenderer;
class WeaponEquip;
}  // namespace tps

namespace tps::build {

// Beyond the attract camera's far plane. Its height is also the depth at which the model viewer turns
// finger moves into world moves: about the camera's distance.
inline constexpr glm::vec3 kStandPosition{1000.f, 3.5f, 0.f};
/// The rig's rest view (camera value 0) from the stand: the whole character, facing it.
inline constexpr glm::vec3 kRigRest{0.f, 0.8f, 4.1f};
/// The middle of the top of the crate beside the figure, from the stand.
inline constexpr glm::vec3 kCrateTop{-0.85f, 0.4f, 0.45f};
/// Weapon-table ids 0..kMenuWeapons-1: the menu's weapons, the same in the weapons tab and the armoury.
inline constexpr int kMenuWeapons = 10;

/// What the stores are wired to.
struct LoadoutStand {
  GameObject* stand;
  GameObject* player;
  Animator* playerAnimator;
  WeaponEquip* equip;
  std::vector<GameObjectRef> holsters;
  std::vector<GameObjectRef> faces;
  GameObject* body;
  GameObject* fox;
  MeshRenderer* foxBody;
  Animator* foxAnimator;
  Animator* rig;
  Camera* camera;
};

LoadoutStand BuildLoadoutStand(World& world);

/// A menu figure dressed as the store's first character, on the loadout's animator, holding the menu's
/// weapons; the loadout's stand and the home screen's both show one.
struct StandCharacter {
  GameObject* player;
  DressedCharacter dressed;
  Animator* animator;
  WeaponEquip* equip;
};
StandCharacter BuildStandCharacter(World& world, GameObject* parent, const std::string& name);

}  // namespace tps::build
