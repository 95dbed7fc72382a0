#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class Label;

/// A text popup that lives exactly one play of its animation clip (scaled time, so it waits out a
/// stopped screen), then removes its object.
class FloatingText : public Behaviour {
  TPS_TYPE(FloatingText)
 public:
  Ref<Animator> animator;
  /// The label on the animator's object, found when the popup is activated.
  Ref<Label> damageText;

  void OnEnable() override;
  void SetText(std::string text);
};

}  // namespace tps
