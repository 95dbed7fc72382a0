#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Image;
class Label;

/// The kill feed of a team match: three slots, each "killer [gun] victim"; a new line takes the first
/// hidden slot, or slot 0 when all three show. The slots hide themselves (scene data).
class KillGuiHandler : public Behaviour {
  TPS_TYPE(KillGuiHandler)
 public:
  std::vector<GameObjectRef> killHolder;
  std::vector<Ref<Label>> killBy;
  std::vector<Ref<Label>> killPerson;
  std::vector<Ref<Image>> gunsVectorImage;
  std::vector<SpriteRef> gunsVector;

  /// `gunID` is not used: the icon is drawn from `gunsVector`.
  void ShowKIllSlide(std::string killBy, std::string killPerson, int gunID);
};

}  // namespace tps
