/*
 * Registers a reminder's four values by name, which lets the scene data fill them in.
 */
#include "services/NotifParam.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(NotifParam, Behaviour) {
  using S = NotifParam;
  type.Field("smily", &S::smily)
      .Field("hours", &S::hours)
      .Field("titleTxt", &S::titleTxt)
      .Field("notificationTxt", &S::notificationTxt);
}

}  // namespace tps
