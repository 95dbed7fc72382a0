#pragma once
// The parts every dressed character and every companion model is built from, shared by the menu's
// loadout stand and the mission player, so what the stores show is what a mission shows.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "EnvLooks.h"
#include "platform/core/World.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshShape.h"

namespace tps {
class MeshRenderer;
}

namespace tps::build {

/// What the stores and the player handler are wired to on a part-built character.
struct DressedCharacter {
  /// One head (face and hair) per character of the store, under Body/Head/Faces; the first is shown.
  std::vector<GameObjectRef> faces;
  /// Body/Torso, the skinned body whose material a character's body material replaces.
  GameObject* torso = nullptr;
  /// The body material of every character, in store order.
  std::vector<std::string> bodyMaterials;
  /// Stowed weapon models on the body: the pistol on the hip (0), the rifle (1) and the shotgun (2)
  /// across the back.
  std::vector<GameObjectRef> holsters;
};

/// How the store's character `index` is told apart beyond its body material: hair, headwear and the
/// outfit piece worn under its head object.
HumanoidLook CharacterLook(size_t index);

/// Builds a character on `character` (BuildHumanoid) with a head for every character of the store (its
/// face, hair, headwear and outfit piece under Body/Head/Faces/FaceN) and the three stowed weapon models.
DressedCharacter BuildDressedCharacter(World& world, GameObject* character, const std::string& shirt);

/// The dress of the environment's enemies and team bots: a "CharacterTheme" object (HumanoidTheme)
/// that every themed Humanoid spawned in the scene takes its trousers, headwear and outfit from.
void BuildCharacterTheme(World& world, EnvTheme theme);

/// A companion model named `name` under `parent` (a root when null), standing on its origin and facing
/// its +z, in the first companion's skin. Returns the body, whose material is the companion's skin.
MeshRenderer* BuildCompanionModel(World& world, GameObject*& model, const std::string& name,
                                  GameObject* parent);

/// The skin of every companion of the store, in store order.
std::vector<std::string> CompanionSkins();

/// A child part drawn as `shape`.
MeshRenderer* MeshPart(World& world, GameObject* parent, const std::string& name, MeshShape shape,
                       glm::vec3 at, glm::vec3 size, const std::string& material);
glm::quat Degrees(float x, float y, float z);

}  // namespace tps::build
