#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Raster.h"

namespace spritegen {

/// One picture to make: its name (what SpriteRef names it by), group, size, the border that stays
/// unstretched when it is drawn sliced (left, bottom, right, top pixels) and how to paint it.
struct SpriteRecipe {
  std::string name;
  std::string group;
  int width = 0;
  int height = 0;
  std::array<int, 4> border{0, 0, 0, 0};
  std::function<void(Raster&)> paint;
};

/// Every picture the game ships, in a fixed order.
class Catalogue {
 public:
  void Add(SpriteRecipe recipe) { recipes_.push_back(std::move(recipe)); }
  const std::vector<SpriteRecipe>& recipes() const { return recipes_; }

 private:
  std::vector<SpriteRecipe> recipes_;
};

/// "prefix07": a name with a two-digit number.
inline std::string Numbered(const std::string& prefix, int n) {
  return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

void AddFlags(Catalogue& catalogue);
void AddAvatars(Catalogue& catalogue);
void AddWeapons(Catalogue& catalogue);
void AddIcons(Catalogue& catalogue);
void AddWidgetShapes(Catalogue& catalogue);

}  // namespace spritegen
