#include "platform/app/ModeRegistry.h"

#include <algorithm>
#include <memory>

namespace tps {
namespace {

std::vector<std::unique_ptr<Mode>>& Modes() {
  static std::vector<std::unique_ptr<Mode>> modes;
  return modes;
}

}  // namespace

ModeRegistrar::ModeRegistrar(Mode mode) {
  Modes().push_back(std::make_unique<Mode>(std::move(mode)));
}

const Mode* ModeRegistry::Find(const std::string& name) {
  for (const auto& m : Modes())
    if (m->name == name) return m.get();
  return nullptr;
}

std::vector<const Mode*> ModeRegistry::All() {
  std::vector<const Mode*> all;
  for (const auto& m : Modes()) all.push_back(m.get());
  std::sort(all.begin(), all.end(), [](const Mode* a, const Mode* b) { return a->name < b->name; });
  return all;
}

}  // namespace tps
