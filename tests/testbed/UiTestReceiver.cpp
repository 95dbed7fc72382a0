/*
 * Records what widget bindings deliver, as text a test can compare. The operations format their
 * argument and pass it to Note, which keeps the call count and the journal in step; some also keep
 * the raw value in a field.
 */
#include "UiTestReceiver.h"

#include <sstream>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Slider.h"

namespace tps {

TPS_REFLECT(UiTestReceiver, Behaviour) {
  type.Field("calls", &UiTestReceiver::calls);
  type.Field("lastInt", &UiTestReceiver::lastInt);
  type.Field("lastFloat", &UiTestReceiver::lastFloat);
  type.Field("lastText", &UiTestReceiver::lastText);
  type.Field("lastFlag", &UiTestReceiver::lastFlag);
  type.Field("journal", &UiTestReceiver::journal);
  type.Operation("Count", &UiTestReceiver::Count);
  type.Operation("TakeInt", &UiTestReceiver::TakeInt);
  type.Operation("TakeFloat", &UiTestReceiver::TakeFloat);
  type.Operation("TakeText", &UiTestReceiver::TakeText);
  type.Operation("TakeFlag", &UiTestReceiver::TakeFlag);
  type.Operation("TakeSlider", &UiTestReceiver::TakeSlider);
  type.Operation("DestroySelf", &UiTestReceiver::DestroySelf);
  type.Operation("TakeObjectAndInt", &UiTestReceiver::TakeObjectAndInt);
}

void UiTestReceiver::TakeObjectAndInt(GameObject* object, int v) {
  Note("TakeObjectAndInt:" + (object ? object->name : std::string("none")) + ":" + std::to_string(v));
}

void UiTestReceiver::TakeFloat(float v) {
  lastFloat = v;
  // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000" and change the
  // journal text.
  std::ostringstream text;
  text << v;
  Note("TakeFloat:" + text.str());
}

void UiTestReceiver::DestroySelf() {
  // Noted first, because this object must not be touched once the next line has destroyed it.
  Note("DestroySelf");
  World::Current().DestroyImmediate(&gameObject());
}

void UiTestReceiver::Note(const std::string& entry) {
  ++calls;
  // The space goes in only between entries, so Count and then TakeInt with 3 reads "Count
  // TakeInt:3".
  journal += (journal.empty() ? "" : " ") + entry;
}

void UiTestReceiver::TakeSlider(Slider* slider) {
  std::ostringstream text;
  // A null slider is noted as "TakeSlider:none".
  if (slider)
    text << slider->gameObject().name << ":" << slider->value();
  else
    text << "none";
  Note("TakeSlider:" + text.str());
}

}  // namespace tps
