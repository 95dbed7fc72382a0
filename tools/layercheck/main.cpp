// Fails when a lower layer includes a higher one (engine -> kit or game, kit -> game, game -> tools...),
// when a backend includes another, and when code outside a backend reaches the headers of the backend's
// libraries, written directly or through a header of the backend.
//   layer_check ROOT --kernel folder,folder [--backend name=folder,folder]...
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "IncludeGraph.h"
#include "LayerMap.h"

namespace layercheck {
namespace {

// Relies on the enumerators being declared from the lowest layer to the highest; reordering them
// changes which includes count as upward.
int Rank(Layer layer) {
  return static_cast<int>(layer);
}

// Holds references only, so the graph and the map must outlive it. Every finding goes through
// Report, whose count decides the exit status of the program.
class Checker {
 public:
  Checker(const IncludeGraph& graph, const LayerMap& map) : graph_(graph), map_(map) {}

  void Run() {
    for (const auto& [file, includes] : graph_.files()) {
      const auto place = map_.PlaceOf(file);
      if (!place) {
        Report(file + ": is in no layer: give its folder to the kernel or to a backend's facility file");
        continue;
      }
      // Tests may include anything, so neither check runs on them.
      if (place->layer == Layer::Tests) continue;
      for (const auto& include : includes) CheckInclude(file, *place, include);
      // Tools are held to the layer order but may use backend libraries, so the search through
      // headers is skipped for them.
      if (place->layer != Layer::Tools) CheckReach(file, *place);
    }
  }

  int faults() const { return faults_; }

 private:
  void CheckInclude(const std::string& file, const Place& place, const Include& include) {
    const std::string at = file + ":" + std::to_string(include.line) + ": includes ";
    // Nothing in the checkout matched, so only the written name can tell whose library it is. A
    // file outside the backends has an empty backend name, which differs from every owner.
    if (include.file.empty()) {
      const std::string owner = map_.LibraryBackendOf(include.written);
      if (!owner.empty() && place.layer != Layer::Tools && place.backend != owner)
        Report(at + "<" + include.written + ">, a header of the " + owner + " backend's library: " +
               LayerMap::NameOf(place.layer) + " reaches it only through the backend");
      return;
    }
    const auto target = map_.PlaceOf(include.file);
    if (!target) return;  // reported with the file itself
    const bool upward = Rank(target->layer) > Rank(place.layer);
    // Two backends have the same rank, so the upward test can't tell them apart; their names have
    // to.
    const bool sideways =
        place.layer == Layer::Backend && target->layer == Layer::Backend && place.backend != target->backend;
    if (upward)
      Report(at + "\"" + include.written + "\": " + LayerMap::NameOf(place.layer) + " may not include " +
             LayerMap::NameOf(target->layer));
    else if (sideways)
      Report(at + "\"" + include.written + "\": the " + place.backend + " backend may not include the " +
             target->backend + " backend");
  }

  // Library headers that a backend's own header brings along into the files that include it.
  void CheckReach(const std::string& file, const Place& place) {
    // Starting with the file itself and entering each header once makes the search end even when
    // headers include each other.
    std::set<std::string> seen{file};
    // One library header is reported once per file, with the first chain found, however many
    // chains lead to it.
    std::set<std::string> reported;
    std::vector<std::pair<std::string, std::string>> pending;  // file, the chain that led to it
    for (const auto& include : graph_.IncludesOf(file))
      if (!include.file.empty()) pending.emplace_back(include.file, include.file);
    while (!pending.empty()) {
      // Copied, not bound by reference, because the next line removes the element.
      const auto [current, chain] = pending.back();
      pending.pop_back();
      if (!seen.insert(current).second) continue;
      const auto currentPlace = map_.PlaceOf(current);
      for (const auto& include : graph_.IncludesOf(current)) {
        if (!include.file.empty()) {
          pending.emplace_back(include.file, chain + " -> " + include.file);
          continue;
        }
        const std::string owner = map_.LibraryBackendOf(include.written);
        // Counts only when the header naming the library belongs to its owner. A game file
        // including a window header that includes <SDL.h> is reported here; the same line in a
        // physics header is left to CheckInclude on that header.
        const bool ownersHeader = currentPlace && currentPlace->backend == owner;
        if (owner.empty() || !ownersHeader || place.backend == owner) continue;
        if (reported.insert(include.written).second)
          Report(file + ": reaches <" + include.written + ">, a header of the " + owner +
                 " backend's library, through " + chain + ": keep it out of the backend's public headers");
      }
    }
  }

  void Report(const std::string& message) {
    std::printf("%s\n", message.c_str());
    ++faults_;
  }

  const IncludeGraph& graph_;
  const LayerMap& map_;
  int faults_ = 0;
};

}  // namespace
}  // namespace layercheck

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: layer_check ROOT --kernel folder,folder [--backend name=folder,folder]...\n");
    return 2;
  }
  layercheck::LayerMap map;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option without a value, an unknown option and a value the map refuses all leave this
    // false. The value is read only after the bounds test.
    const bool added = i + 1 < argc && ((arg == "--backend" && map.AddBackend(argv[i + 1])) ||
                                        (arg == "--kernel" && map.AddKernel(argv[i + 1])));
    // Steps over the value, so each turn of the loop uses up two arguments.
    ++i;
    if (!added) {
      std::fprintf(stderr, "layer_check: bad argument '%s'\n", arg.c_str());
      return 2;
    }
  }
  // Built after the options are read, so a bad argument ends the run before the checkout is
  // scanned.
  const layercheck::IncludeGraph graph(argv[1]);
  layercheck::Checker checker(graph, map);
  checker.Run();
  // Status 1 means broken layer rules, while 2 is kept for a wrong command line.
  if (checker.faults() > 0) {
    std::printf("layer check: %d include(s) against the layers\n", checker.faults());
    return 1;
  }
  std::printf("layer check: %zu files, every include keeps to the layers\n", graph.files().size());
  return 0;
}
