/*
 * Runs the one layout grammar that matches the look's theme on a fresh kit, then closes the kit to
 * collect the starts and spawn areas.
 */
#include "EnvLayout.h"

#include <cstdio>
#include <cstdlib>

#include "LayoutGrammars.h"

namespace tps::build {

EnvSites BuildEnvLayout(World& world, GameObject* root, const EnvLook& look) {
  LayoutKit kit(world, root, look);
  switch (look.theme) {
    case EnvTheme::Streets:
      BuildStreetsLayout(kit);
      break;
    case EnvTheme::Port:
      BuildHarbourLayout(kit);
      break;
    case EnvTheme::Desert:
      BuildDesertLayout(kit);
      break;
    case EnvTheme::Snow:
      BuildSnowBaseLayout(kit);
      break;
    case EnvTheme::Jungle:
      BuildJungleLayout(kit);
      break;
    case EnvTheme::Refinery:
      BuildRefineryLayout(kit);
      break;
    case EnvTheme::Night:
      BuildNightLayout(kit);
      break;
  }
  EnvSites sites = kit.Finish();
  // Level placement takes level numbers modulo the count of starts, so an empty list would divide
  // by zero; three is also the number of areas a level uses.
  if (sites.starts.empty() || sites.areas.size() < 3) {
    std::fprintf(stderr, "scene builder: the map of \"%s\" needs a start and three spawn areas\n",
                 look.title.c_str());
    std::exit(1);
  }
  return sites;
}

}  // namespace tps::build
