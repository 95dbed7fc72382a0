/*
 * Registers the scene test components under the names their data goes by, and holds the one hook
 * with real work. Activating a pass-on component adds to the shared hook count and then asks the
 * current scene manager for another scene.
 */
#include "SceneTestTypes.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

namespace tps {

TPS_REFLECT(SceneTestLabel, Behaviour) {
  type.Field("text", &SceneTestLabel::text);
}

// Names SceneTestLabel as its base, so only the added field is listed here.
TPS_REFLECT(SceneTestBigLabel, SceneTestLabel) {
  type.Field("size", &SceneTestBigLabel::size);
}

TPS_REFLECT(SceneTestProbe, Behaviour) {
  type.Field("flag", &SceneTestProbe::flag);
  type.Field("count", &SceneTestProbe::count);
  type.Field("speed", &SceneTestProbe::speed);
  type.Field("title", &SceneTestProbe::title);
  type.Field("size", &SceneTestProbe::size);
  type.Field("offset", &SceneTestProbe::offset);
  type.Field("tint", &SceneTestProbe::tint);
  type.Field("target", &SceneTestProbe::target);
  type.Field("prefab", &SceneTestProbe::prefab);
  type.Field("caption", &SceneTestProbe::caption);
  type.Field("names", &SceneTestProbe::names);
  type.Field("targets", &SceneTestProbe::targets);
  type.Field("captions", &SceneTestProbe::captions);
  type.Property("doubledCount", &SceneTestProbe::doubledCount);
}

TPS_REFLECT(SceneTestPassOn, Behaviour) {
  type.Field("next", &SceneTestPassOn::next);
}

void SceneTestPassOn::OnEnable() {
  ++SceneTestHooks::count;
  // Without a current scene manager the activation is still counted, but nothing is loaded.
  if (SceneManager* scenes = SceneManager::CurrentOrNull()) scenes->LoadScene(next);
}

}  // namespace tps
