/*
 * Switches on a list of linked objects whenever the prop is enabled, skipping empty entries, and
 * registers its fields and operation by name for reflection.
 */
#include "mission/ObjToExplodeScript.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ObjToExplodeScript, Behaviour) {
  type.Field("objToExplode", &ObjToExplodeScript::objToExplode)
      .Field("objToEnableOnStart", &ObjToExplodeScript::objToEnableOnStart)
      .Operation("ExplodeObjMesh", &ObjToExplodeScript::ExplodeObjMesh);
}

void ObjToExplodeScript::OnEnable() {
  for (GameObjectRef& object : objToEnableOnStart)
    if (object) object->SetActive(true);
}

}  // namespace tps
