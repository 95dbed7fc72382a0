#pragma once
// Components for the scene file and scene manager tests: a field of every kind files can hold, and a
// count of the hooks that ran, so a test can tell that a bad file made nothing.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Counts created and activated hooks of every scene test component.
struct SceneTestHooks {
  static inline int count = 0;
};

class SceneTestLabel : public Behaviour {
  TPS_TYPE(SceneTestLabel)
 public:
  std::string text;
  void Awake() override { ++SceneTestHooks::count; }
  void OnEnable() override { ++SceneTestHooks::count; }
};

class SceneTestBigLabel : public SceneTestLabel {
  TPS_TYPE(SceneTestBigLabel)
 public:
  int size = 12;
};

class SceneTestProbe : public Behaviour {
  TPS_TYPE(SceneTestProbe)
 public:
  bool flag = false;
  int count = 0;
  float speed = 1.f;
  std::string title;
  glm::vec2 size{0.f};
  glm::vec3 offset{0.f};
  Color tint;
  GameObjectRef target;
  GameObjectRef prefab;
  Ref<SceneTestLabel> caption;
  std::vector<std::string> names;
  std::vector<GameObjectRef> targets;
  std::vector<Ref<SceneTestLabel>> captions;

  /// Read-only: worked out from `count`, never in a file.
  int doubledCount() const { return 2 * count; }

  void Awake() override { ++SceneTestHooks::count; }
  void OnEnable() override { ++SceneTestHooks::count; }
};

/// Asks for the scene `next` as soon as it is activated: a scene that only passes through.
class SceneTestPassOn : public Behaviour {
  TPS_TYPE(SceneTestPassOn)
 public:
  std::string next;
  void OnEnable() override;
};

}  // namespace tps
