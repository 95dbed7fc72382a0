/*
 * Finds objects by path from a scene's roots, and destroys the roots here, where GameObject is a
 * complete type.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace tps {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  // The first root with the name decides. A leading '/' would make that name empty, so paths start
  // with the root's name.
  for (auto& root : roots_)
    if (root->name == first)
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

}  // namespace tps
