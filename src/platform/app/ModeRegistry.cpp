#include "platform/app/ModeRegistry.h"

#include <memory>

namespace tps {
namespace {

std::vector<std::unique_ptr<PlayMode>>& Modes() {
  static std::vector<std::unique_ptr<PlayMode>> modes;
  return modes;
}

}  // namespace

ModeRegistrar::ModeRegistrar(PlayMode mode) {
  Modes().push_back(std::make_unique<PlayMode>(std::move(mode)));
}

const PlayMode* ModeRegistry::Find(const std::string& name) {
  for (const auto& m : Modes())
    if (m->name == name) return m.get();
  return nullptr;
}

}  // namespace tps
