#pragma once
#include <vector>

#include "platform/ui/Sprite.h"

namespace tps {

/// The main menu's list of country flags as other menu screens read it (implemented by `MMHandler`).
/// A flag id everywhere in the game is an index into this list.
class MenuFlagsLink {
 public:
  virtual const std::vector<SpriteRef>& FlagSprites() const = 0;

 protected:
  ~MenuFlagsLink() = default;
};

}  // namespace tps
