#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class ViewDrag;

/// Lets the player drag the view only while the screen it sits on is open.
class ViewDragScriptHandler : public Behaviour {
  TPS_TYPE(ViewDragScriptHandler)
 public:
  Ref<ViewDrag> viewDrag;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tps
