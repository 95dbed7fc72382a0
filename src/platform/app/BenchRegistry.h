#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tps {

class App;

/// A benchmark the game runs with `tps --headless --bench NAME`: it gets the booted app (facilities
/// started, no scene loaded), prints its figures and returns the exit code. Facilities register theirs
/// with a static BenchRegistrar.
struct Bench {
  std::string name;
  std::string description;
  std::function<int(App&)> run;
};

class BenchRegistry {
 public:
  /// Null when no bench has that name.
  static const Bench* Find(const std::string& name);
  /// Every bench, in name order.
  static std::vector<const Bench*> All();
};

struct BenchRegistrar {
  explicit BenchRegistrar(Bench bench);
};

}  // namespace tps
