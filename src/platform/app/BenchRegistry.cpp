/*
 * Stores the benchmarks that registrars add and finds or lists them by name.
 */
#include "platform/app/BenchRegistry.h"

#include <algorithm>
#include <memory>

namespace tps {
namespace {

// Created on first call, so registrars can run during static initialisation in whatever order the
// source files come.
std::vector<std::unique_ptr<Bench>>& Benches() {
  static std::vector<std::unique_ptr<Bench>> benches;
  return benches;
}

}  // namespace

BenchRegistrar::BenchRegistrar(Bench bench) {
  // Each bench has its own allocation, so pointers handed out survive later growth of the vector.
  Benches().push_back(std::make_unique<Bench>(std::move(bench)));
}

const Bench* BenchRegistry::Find(const std::string& name) {
  for (const auto& b : Benches())
    if (b->name == name) return b.get();
  return nullptr;
}

std::vector<const Bench*> BenchRegistry::All() {
  std::vector<const Bench*> all;
  for (const auto& b : Benches()) all.push_back(b.get());
  std::sort(all.begin(), all.end(), [](const Bench* a, const Bench* b) { return a->name < b->name; });
  return all;
}

}  // namespace tps
