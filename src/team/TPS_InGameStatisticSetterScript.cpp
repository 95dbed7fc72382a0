/*
 * Copies three saved integers from the preferences into labels each time the panel is enabled. The
 * keys are scene data, and a value saved while the panel stays open shows at the next activation.
 */
#include "team/TPS_InGameStatisticSetterScript.h"

#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TPS_InGameStatisticSetterScript, Behaviour) {
  using T = TPS_InGameStatisticSetterScript;
  type.Field("haveCoinTM", &T::haveCoinTM)
      .Field("doKillTM", &T::doKillTM)
      .Field("doHeadshotsTM", &T::doHeadshotsTM)
      .Field("haveCoinPlayerPrefTag", &T::haveCoinPlayerPrefTag)
      .Field("doKillsPlayerPrefTag", &T::doKillsPlayerPrefTag)
      .Field("doHeadshotsPlayerPrefTag", &T::doHeadshotsPlayerPrefTag);
}

void TPS_InGameStatisticSetterScript::OnEnable() {
  // The pairs hold references to the fields, so no label or key is copied and the table is only
  // good inside this call.
  const std::pair<Ref<Label>&, const std::string&> shown[] = {{haveCoinTM, haveCoinPlayerPrefTag},
                                                              {doKillTM, doKillsPlayerPrefTag},
                                                              {doHeadshotsTM, doHeadshotsPlayerPrefTag}};
  for (const auto& [label, key] : shown)
    if (Label* text = label.Get()) text->text = std::to_string(Prefs().GetInt(key));
}

}  // namespace tps
