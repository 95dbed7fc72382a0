/*
 * Registers the drop-down, its flag pictures and the empty selection handler by name, so scene
 * data can refer to them.
 */
#include "menu/LanguageTranslatorScript.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Dropdown.h"

namespace tps {

TPS_REFLECT(LanguageTranslatorScript, Behaviour) {
  type.Field("dropDown", &LanguageTranslatorScript::dropDown)
      .Field("flags", &LanguageTranslatorScript::flags);
  type.Operation("userSelectedLanguage", &LanguageTranslatorScript::userSelectedLanguage);
}

}  // namespace tps
