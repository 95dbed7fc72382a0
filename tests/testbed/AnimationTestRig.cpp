/*
 * Builds a small skeleton of empty objects, parents first, because each part is placed relative to
 * its parent.
 */
#include "AnimationTestRig.h"

#include "platform/core/World.h"

namespace tps {

GameObject* AnimationTestRig::Build(World& world, const char* name) {
  GameObject* root = world.CreateGameObject(name);
  auto part = [&world](const char* partName, GameObject* parent, glm::vec3 at) {
    GameObject* g = world.CreateGameObject(partName, parent);
    // Offsets add up along the chain: the head ends at 0.95 + 0.1 + 0.55 = 1.6, and the shins
    // start at 0.95 - 0.47 = 0.48.
    g->transform.localPosition = at;
    return g;
  };
  GameObject* hips = part("Hips", root, {0, kHipHeight, 0});
  GameObject* spine = part("Spine", hips, {0, 0.1f, 0});
  part("Head", spine, {0, 0.55f, 0});
  part("ForearmL", part("ArmL", spine, {-0.22f, 0.45f, 0}), {0, -0.3f, 0});
  part("WeaponSocket", part("ForearmR", part("ArmR", spine, {0.22f, 0.45f, 0}), {0, -0.3f, 0}),
       {0, -0.28f, 0.05f});
  part("ShinL", part("LegL", hips, {-0.1f, 0, 0}), {0, -0.47f, 0});
  part("ShinR", part("LegR", hips, {0.1f, 0, 0}), {0, -0.47f, 0});
  return root;
}

}  // namespace tps
