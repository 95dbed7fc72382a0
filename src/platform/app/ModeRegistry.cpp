/*
 * Stores the play modes that registrars add and finds or lists them by name.
 */
#include "platform/app/ModeRegistry.h"

#include <algorithm>
#include <memory>

namespace tps {
namespace {

// Created on first call, so static registrars in other source files never meet an uninitialised
// list.
std::vector<std::unique_ptr<PlayMode>>& Modes() {
  static std::vector<std::unique_ptr<PlayMode>> modes;
  return modes;
}

}  // namespace

ModeRegistrar::ModeRegistrar(PlayMode mode) {
  // Separate allocations keep the pointers from Find and All valid when later modes make the
  // vector grow.
  Modes().push_back(std::make_unique<PlayMode>(std::move(mode)));
}

const PlayMode* ModeRegistry::Find(const std::string& name) {
  for (const auto& m : Modes())
    if (m->name == name) return m.get();
  return nullptr;
}

std::vector<const PlayMode*> ModeRegistry::All() {
  std::vector<const PlayMode*> all;
  for (const auto& m : Modes()) all.push_back(m.get());
  std::sort(all.begin(), all.end(), [](const PlayMode* a, const PlayMode* b) { return a->name < b->name; });
  return all;
}

}  // namespace tps
