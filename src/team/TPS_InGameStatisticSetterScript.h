#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// A panel of three saved totals (coins, kills, headshots), each label showing the integer stored under
/// its key when the panel shows.
class TPS_InGameStatisticSetterScript : public Behaviour {
  TPS_TYPE(TPS_InGameStatisticSetterScript)
 public:
  Ref<Label> haveCoinTM, doKillTM, doHeadshotsTM;
  std::string haveCoinPlayerPrefTag, doKillsPlayerPrefTag, doHeadshotsPlayerPrefTag;

  void OnEnable() override;
};

}  // namespace tps
